// Every product that the catalogue window's frames offer, chosen as the user
// chooses it (a product button, and each item of the menu the button opens),
// has an article code with a price in the seed catalogue at every depth its
// size rule lets it take, as the catalogue probe reads them; the accessories
// that a frame's button shows have prices too. The boards' default colours
// are in the boards' own colour groups.
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/plugin/probe_report.h"
#include "catalogue_fixture.h"
#include "modelbase/objects/sized_object.h"
#include "platform/db/statement.h"
#include "widget_application.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qrvtest {
namespace catalogue_offered_products_window_test {

struct offered_products : catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }

    void TearDown() override
    {
        collection_precise_interior_tool().set_object_to_add(nullptr, false, false);
        qrv_settings.old_19mm_vardun = false;
        catalogue::TearDown();
    }

    // A copy of the product that `choose` hands to the placing tool; null when none.
    static std::unique_ptr<zel::object> offered_by(const std::function<void()>& choose)
    {
        mouse_add_precise_interior& tool = collection_precise_interior_tool();
        tool.set_object_to_add(nullptr, false, false);
        choose();
        const zel::object* product = tool.get_prototype();
        return std::unique_ptr<zel::object>(product ? product->clone() : nullptr);
    }

    // Runs `choose`; a dialog that it shows is closed, and the accessories it
    // offers are kept.
    void closing_dialogs(const std::function<void()>& choose)
    {
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* accessories = dynamic_cast<TfAccessories*>(modal)) {
                for (const auto& [accessory, edit] : accessories->spin_edits()) {
                    offered_accessories.insert(accessory);
                }
                accessories->sbCancel->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else if (QWidget* popup = QApplication::activePopupWidget()) {
                // A menu the button runs itself (the Tarvel frameless door variants).
                popup->close();
            }
        });
        closer.start(0);
        choose();
    }

    std::set<zel::accessory*> offered_accessories;
};

bool has_price(const std::string& code)
{
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    rows.bind_text("ArticleID", code);
    return rows.next();
}

// What a product is called in a failure: its class, its board and the choice that made it.
std::string product_name(const zel::object& product, const std::string& choice)
{
    const auto* holder = dynamic_cast<const has_board_info*>(&product);
    const board_info* board = holder ? holder->get_board_info() : nullptr;
    return product.class_id() + (board ? " in " + board->get_name() : std::string()) + " (" + choice + ")";
}

// The product's articles at every depth its size rule lets it take: each
// depth class of the rules at its bounds, kept within the product's sizes.
std::map<std::string, std::string> articles_over_depths(zel::object& product)
{
    std::map<std::string, std::string> articles;
    auto* sized = dynamic_cast<zel::sized_object*>(&product);
    if (!sized) {
        const probe_article article = probe_article_of(product);
        articles[article.code] = article.price;
        return articles;
    }
    const auto* holder = dynamic_cast<const has_board_info*>(&product);
    const board_info* board = holder ? holder->get_board_info() : nullptr;
    const int deepest = board ? board->get_max_depth(product.get_color()) : 12500;
    const int shallowest = board ? board->get_min_size(product.get_color()) : 1;
    for (int depth : {shallowest, 2500, 5030, 5031, 7000, 7001, 10200, 10201, 12500, deepest}) {
        if (depth < shallowest || depth > deepest) {
            continue;
        }
        vector3<int> size = sized->get_size();
        size.z = depth;
        sized->adapt_size(size);
        sized->set_size(size);
        const probe_article article = probe_article_of(product);
        articles[article.code] = article.price;
    }
    return articles;
}

TEST_F(offered_products, every_product_a_frame_offers_has_a_code_and_a_price_at_every_depth)
{
    provide_data();
    start();
    qrv_settings.old_19mm_vardun = true; // the frames show the old 19 mm items too
    ASSERT_NE(fFrameCats, nullptr);

    std::vector<std::pair<std::string, std::unique_ptr<zel::object>>> offers;
    std::set<QToolButton*> walked;
    // Every frame of the window, made now.
    const std::vector<catalogue_frame*> frames = fFrameCats->all_frames();
    EXPECT_GE(frames.size(), 20u);
    for (catalogue_frame* frame : frames) {
        frame->init_gui();
        // A click may rebuild a frame's swatches: the buttons are held by guarded pointers.
        std::vector<QPointer<QToolButton>> buttons;
        for (QToolButton* button : frame->findChildren<QToolButton*>()) {
            buttons.emplace_back(button);
        }
        for (QToolButton* button : buttons) {
            // Product buttons are speed buttons; colour swatches and hidden buttons offer nothing.
            if (!button || !button->objectName().startsWith("sb") || button->isHidden() ||
                !walked.insert(button).second) {
                continue;
            }
            const std::string choice = frame->objectName().toStdString() + "/" + button->objectName().toStdString();
            std::unique_ptr<zel::object> product =
                offered_by([this, button] { closing_dialogs([button] { button->click(); }); });
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (product) {
                    offers.emplace_back(choice, std::move(product));
                }
                continue;
            }
            // A menu: each item shown is a choice of its own, made after the
            // button's click (which may fill the menu afresh).
            const qsizetype count = menu->actions().size();
            menu->hide();
            for (qsizetype i = 0; i < count; ++i) {
                std::string item_name;
                std::unique_ptr<zel::object> chosen = offered_by([button, i, &item_name] {
                    button->click();
                    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QAction* item = open && i < open->actions().size() ? open->actions()[i] : nullptr;
                    if (item && !item->isSeparator() && item->isVisible()) {
                        item_name = item->objectName().isEmpty() ? item->text().toStdString()
                                                                 : item->objectName().toStdString();
                        item->trigger();
                    }
                    if (QWidget* still_open = QApplication::activePopupWidget()) {
                        still_open->hide();
                    }
                });
                if (chosen && !item_name.empty()) {
                    offers.emplace_back(choice + " " + item_name, std::move(chosen));
                }
            }
        }
    }

    // The panelling frame's four products in all their boards at least.
    EXPECT_GE(offers.size(), 16u);
    std::set<std::string> products;
    for (auto& [choice, product] : offers) {
        const std::string name = product_name(*product, choice);
        products.insert(name);
        for (const auto& [code, price] : articles_over_depths(*product)) {
            EXPECT_NE(code, "-") << name << " has no article code";
            EXPECT_NE(price, "-") << name << ": " << code << " has no price";
        }
    }
    EXPECT_TRUE(products.count("qrv_end_side in board_interior19mm (frRundvikPaneling1/sbEndSide mi19mmOud)"));
    EXPECT_TRUE(products.count("qrv_floor_panel in board_rundvik38mm (frRundvikPaneling1/sbFloorPanel mi38mm)"));

    ASSERT_FALSE(offered_accessories.empty()) << "the interior accessories button shows the accessories";
    for (const zel::accessory* accessory : offered_accessories) {
        EXPECT_TRUE(has_price(accessory->get_article_code()))
            << accessory->get_id() << ": " << accessory->get_article_code() << " has no price";
    }
}

TEST_F(offered_products, the_default_colour_of_every_board_is_in_the_boards_colour_group)
{
    provide_data();
    start();
    for (const board_info* board : all_board_infos()) {
        const refcount_ptr<zel::object_color> colour = board->get_default_color();
        ASSERT_TRUE(colour) << board->get_name();
        EXPECT_TRUE(board->is_color_allowed(colour)) << board->get_name() << ": " << colour->get_id();
    }
}

} // namespace catalogue_offered_products_window_test
} // namespace qrvtest
