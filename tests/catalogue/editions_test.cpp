// The collection's editions: the retailer's texts and back, the blank and the
// reloaded logo, the list flags of the edition without prices, and the
// edition an installation runs from qrv.ini.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "modelbase/translation_repository.h"

#include <QImage>

namespace catalogue_editions_test {

namespace fs = std::filesystem;

// Starts the catalogue on a prepared data folder, moves the collection between editions and
// compares the translations, the logo and the price flags that result. start_with_logo puts the
// data, the logo file and the settings in place before start(), because an edition named in the
// settings takes effect while starting. The translations, the collection and
// current_order_settings are global, so the tests read them directly after each set_edition. The
// parameterised cases reuse the fixture but choose the edition through the settings text.
struct editions : qrvtest::catalogue
{
    // The seed catalogue with a retailer text the catalogue lacks, and the shipped logo.
    void start_with_logo(const std::string& settings = "")
    {
        // The key is added to the retailer's table alone, so a later lookup shows whether
        // switching editions also adds keys or just replaces texts of keys the catalogue already
        // has.
        provide_data({"INSERT INTO TranslationRepos_Solmeda VALUES ('QRV_RETAILER_ONLY', 'a', 'b', 'c', 'd');"});
        // Without options copy_file throws when the target exists, so the logo can be placed once
        // per data folder.
        fs::copy_file(qrvtest::shipped_data / "plugin" / "logo.bmp", where.data_folder / "logo.bmp");
        // An empty text writes no settings here, which is how the "no keys" case gets its
        // defaults.
        if (!settings.empty()) {
            write_settings(settings);
        }
        start();
    }

    // QImage's comparison also looks at the pixel format, so both sides of a logo comparison are
    // converted to RGB32 first.
    static QImage shipped_logo()
    {
        QImage logo(QString::fromStdString((qrvtest::shipped_data / "plugin" / "logo.bmp").string()));
        return logo.convertToFormat(QImage::Format_RGB32);
    }

    // An image without pixels counts as white too, since the loops never run; the tests that must
    // exclude this also check the size of 200 x 60.
    static bool all_white(const QImage& image)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                // pixel() gives an RGB32 image full alpha, as qRgb does, so the comparison turns
                // on the three colour parts alone.
                if (rgb.pixel(x, y) != qRgb(255, 255, 255)) {
                    return false;
                }
            }
        }
        return true;
    }

    static std::string text(const char* key, const char* language)
    {
        const zel::dict_entry* entry = catalogue_translations.get_dict_entry(key);
        return entry ? entry->get_text(zel::language_index(language)) : "<none>";
    }

    static QImage& logo() { return *get_collection()->get_logo(); }
};

TEST_F(editions, the_retailer_edition_replaces_shared_texts_only_and_blanks_the_logo)
{
    start_with_logo();
    Quorvane_collection& collection = *get_collection();
    // The logo must have colour before the switch, or the white check at the end would prove
    // nothing.
    ASSERT_FALSE(all_white(logo()));
    collection.set_edition(Quorvane_collection::edition_retailer);
    EXPECT_EQ(collection.get_edition(), 2);
    EXPECT_EQ(catalogue_translations.get_string("SUBCOL_1_INTERIORS"), "Solmeda interiors");
    EXPECT_EQ(text("SUBCOL_1_INTERIORS", "Spanish"), "") << "every language is the retailer's";
    EXPECT_EQ(catalogue_translations.get_string("GT_DOORS"), "Doors");
    EXPECT_EQ(catalogue_translations.get_dict_entry("QRV_RETAILER_ONLY"), nullptr);
    EXPECT_EQ(logo().size(), QSize(200, 60));
    EXPECT_TRUE(all_white(logo()));
}

TEST_F(editions, leaving_the_retailer_edition_puts_the_catalogue_texts_back)
{
    start_with_logo();
    Quorvane_collection& collection = *get_collection();
    collection.set_edition(Quorvane_collection::edition_retailer);
    // Entering the edition twice must not save the retailer's texts as the catalogue's own;
    // leaving would then bring back "Solmeda interiors" instead of "Interiors".
    collection.set_edition(Quorvane_collection::edition_retailer);
    collection.set_edition(Quorvane_collection::edition_without_logo);
    EXPECT_EQ(catalogue_translations.get_string("SUBCOL_1_INTERIORS"), "Interiors");
    EXPECT_EQ(text("SUBCOL_1_INTERIORS", "Spanish"), "Interiores");
    EXPECT_TRUE(all_white(logo())) << "the edition without logo";
    collection.set_edition(Quorvane_collection::edition_regular);
    EXPECT_EQ(catalogue_translations.get_string("SUBCOL_1_INTERIORS"), "Interiors");
    EXPECT_EQ(logo().convertToFormat(QImage::Format_RGB32), shipped_logo());
}

TEST_F(editions, the_regular_edition_loads_the_logo_again)
{
    start_with_logo();
    Quorvane_collection& collection = *get_collection();
    collection.set_edition(Quorvane_collection::edition_without_prices);
    EXPECT_TRUE(all_white(logo()));
    collection.set_edition(Quorvane_collection::edition_regular);
    EXPECT_EQ(logo().convertToFormat(QImage::Format_RGB32), shipped_logo());
    EXPECT_EQ(log.count("collection logo not found: "), 0);
}

TEST_F(editions, a_missing_logo_file_keeps_the_blank_logo_and_is_logged)
{
    start_with_logo();
    Quorvane_collection& collection = *get_collection();
    collection.set_edition(Quorvane_collection::edition_without_prices);
    // The file goes while the blank logo is in use, so the return to the regular edition finds
    // nothing to load and has to keep the blank one.
    fs::remove(where.data_folder / "logo.bmp");
    collection.set_edition(Quorvane_collection::edition_regular);
    EXPECT_EQ(log.count("[1] collection logo not found: " + (where.data_folder / "logo.bmp").string()), 1);
    EXPECT_EQ(logo().size(), QSize(200, 60));
    EXPECT_TRUE(all_white(logo()));
}

struct list_case
{
    const char* what;
    const char* settings;
    int edition;
    bool no_price, article, subtotal, total;
};

// GoogleTest finds this through the argument's namespace, so it must stand beside list_case;
// failures then show the description instead of the raw bytes.
void PrintTo(const list_case& c, std::ostream* out)
{
    *out << c.what;
}

// A key left out keeps its default: the second row never names list_subtotal_price, so subtotal
// stays true. Edition 3 overrides the file, turning list_no_price=0 into true and the three price
// flags into false, while edition 4 leaves the file's values alone.
const list_case list_cases[] = {
    {"no keys", "", 1, false, true, true, true},
    {"keys of the file", "[billing]\nlist_no_price=1\nlist_article_price=0\nlist_total_price=0\n", 1, true, false,
     true, false},
    {"without prices, whatever the file", "[billing]\nlist_no_price=0\n[collection]\nedition=3\n", 3, true, false,
     false, false},
    {"without logo, as the file", "[billing]\nlist_subtotal_price=0\n[collection]\nedition=4\n", 4, false, true,
     false, true},
    {"an edition that does not exist", "[collection]\nedition=9\n", 1, false, true, true, true},
};

// The fixture brings the test base, so just the parameter interface is added.
struct list_flags : editions, ::testing::WithParamInterface<list_case>
{
};

TEST_P(list_flags, follow_the_file_and_the_edition)
{
    const list_case& c = GetParam();
    start_with_logo(c.settings);
    EXPECT_EQ(get_collection()->get_edition(), c.edition);
    const order_settings& s = current_order_settings;
    EXPECT_EQ(s.list_no_price, c.no_price);
    EXPECT_EQ(s.list_article_price, c.article);
    EXPECT_EQ(s.list_subtotal_price, c.subtotal);
    EXPECT_EQ(s.list_total_price, c.total);
    // The warning is expected once for the row with edition=9 and not at all for the others, so a
    // warning about a valid edition fails as well.
    EXPECT_EQ(log.count("[1] The edition 9 of " + where.settings_file.string() +
                        " is none of 1 to 4; the regular edition 1 is used"),
              std::string(c.settings).find("edition=9") != std::string::npos ? 1 : 0);
}

// GoogleTest takes no spaces or commas in test names, so the index names the case and not its
// description.
INSTANTIATE_TEST_SUITE_P(cases, list_flags, ::testing::ValuesIn(list_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(editions, an_installation_of_the_retailer_edition_starts_with_its_texts)
{
    start_with_logo("[collection]\nedition=2\n");
    EXPECT_EQ(catalogue_translations.get_string("SUBCOL_1_INTERIORS"), "Solmeda interiors");
    EXPECT_TRUE(all_white(logo()));
}

TEST_F(editions, loading_the_order_settings_after_a_change_applies_the_edition)
{
    start_with_logo();
    get_collection()->set_edition(Quorvane_collection::edition_without_prices);
    EXPECT_TRUE(current_order_settings.list_total_price) << "not before the settings are loaded again";
    // set_edition leaves the flags as they were; they are worked out from the edition when the
    // settings are loaded.
    load_order_settings(*get_collection());
    EXPECT_TRUE(current_order_settings.list_no_price);
    EXPECT_FALSE(current_order_settings.list_total_price);
}

} // namespace catalogue_editions_test
