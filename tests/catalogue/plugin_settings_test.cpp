// qrv.ini: defaults, values in wrong forms, the first-start copy and writers
// that keep the other lines.
#include "Common/collection/extension_names.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "platform/ini/ini_file.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qrvtest {
namespace {

TEST_F(catalogue, without_settings_file_every_key_takes_its_default)
{
    provide_data();
    start();
    EXPECT_FALSE(fs::exists(where.settings_file)) << "reading creates nothing";
    const plugin_settings& s = qrv_settings;
    EXPECT_TRUE(s.show_door_directions);
    EXPECT_FALSE(s.quick_skip_forms);
    EXPECT_TRUE(s.profile_images);
    EXPECT_FALSE(s.use_fixed_settings);
    EXPECT_EQ(s.override_fixed_settings_port, -1);
    EXPECT_EQ(s.test_email_to_address, "");
    EXPECT_FALSE(s.old_19mm_vardun);
    EXPECT_EQ(s.qtx_export_path, "");
    const order_settings& o = current_order_settings;
    EXPECT_EQ(o.charge_percentage, 0);
    EXPECT_EQ(o.price_region_id, 1);
    EXPECT_EQ(o.vat_rate, 21.0);
    EXPECT_EQ(o.installation_cost_percentage, 8.0);
    EXPECT_FALSE(o.list_no_price);
    EXPECT_TRUE(o.list_article_price);
    EXPECT_TRUE(o.list_subtotal_price);
    EXPECT_TRUE(o.list_total_price);
}

TEST_F(catalogue, start_up_values_are_read_and_wrong_forms_give_defaults)
{
    provide_data();
    write_settings("[billing]\ncharge_percentage=15\ninstallation_cost_percentage=2,5\n"
                   "[debug]\nshow_door_directions=0\nquick_skip_forms=2\n"
                   "[print]\nprofile_images=yes\n"
                   "[mail]\nuse_fixed_settings=1\noverride_fixed_settings_port=0\ntest_email_to_address=a@b.example\n"
                   "[manufacturer_only]\nold_19mm_vardun=abc\n"
                   "[export]\nqtx_export_path=/srv/qtx\n");
    start();
    const plugin_settings& s = qrv_settings;
    EXPECT_EQ(current_order_settings.charge_percentage, 15);
    EXPECT_EQ(current_order_settings.installation_cost_percentage, 2.5);
    EXPECT_FALSE(s.show_door_directions);
    EXPECT_TRUE(s.quick_skip_forms) << "2 counts as true";
    EXPECT_TRUE(s.profile_images) << "letters give the default";
    EXPECT_TRUE(s.use_fixed_settings);
    EXPECT_EQ(s.override_fixed_settings_port, 0);
    EXPECT_EQ(s.test_email_to_address, "a@b.example");
    EXPECT_FALSE(s.old_19mm_vardun);
    EXPECT_EQ(s.qtx_export_path, "/srv/qtx");
}

TEST_F(catalogue, first_start_copies_the_shipped_defaults)
{
    provide_data();
    zeltest::write_file(where.settings_default(), "[billing]\nprice_region_id=3\n");
    start();
    EXPECT_EQ(zeltest::read_file(where.settings_file), "[billing]\nprice_region_id=3\n");
    EXPECT_EQ(current_order_settings.price_region_id, 3);
    EXPECT_EQ(current_order_settings.vat_rate, 19.0);
}

TEST_F(catalogue, existing_settings_are_not_replaced_by_the_defaults)
{
    provide_data();
    zeltest::write_file(where.settings_default(), "[billing]\nprice_region_id=3\n");
    write_settings("[billing]\nprice_region_id=2\n");
    start();
    EXPECT_EQ(current_order_settings.price_region_id, 2);
}

TEST_F(catalogue, charge_percentage_is_written_only_when_asked_and_keeps_other_lines)
{
    provide_data();
    const std::string original = "; dealer settings\n[billing]\nvat_rate=9\n\n[Mail]\nuse_fixed_settings=0\n";
    write_settings(original);
    start();
    col_interface* collection_interface = get_collection()->get_interface();
    collection_interface->set_charge_percentage(12, false);
    EXPECT_EQ(collection_interface->get_charge_percentage(), 12);
    EXPECT_EQ(zeltest::read_file(where.settings_file), original);
    collection_interface->set_charge_percentage(14, true);
    EXPECT_EQ(collection_interface->get_charge_percentage(), 14);
    EXPECT_EQ(zeltest::read_file(where.settings_file),
              "; dealer settings\n[billing]\nvat_rate=9\ncharge_percentage=14\n\n[Mail]\nuse_fixed_settings=0\n");
}

TEST_F(catalogue, export_base_path_is_one_key_for_every_export)
{
    provide_data();
    write_settings("[billing]\ncharge_percentage=3\n");
    start();
    auto* exporter = find_extension<ext_collection_export>(get_collection()->get_interface(),
                                                           zel::extension_names::exporter);
    ASSERT_NE(exporter, nullptr);
    EXPECT_EQ(exporter->get_export_base_path("QUORVANE_ZEL2_QTX_EXPORT"), "");
    exporter->set_export_base_path("QUORVANE_ZEL2_QTX_EXPORT", "/srv/export");
    EXPECT_EQ(exporter->get_export_base_path("another"), "/srv/export");
    EXPECT_EQ(zeltest::read_file(where.settings_file),
              "[billing]\ncharge_percentage=3\n\n[QtxExport]\nQtxExportBasePath=/srv/export\n");
}

TEST(qrv_ini, a_writer_killed_at_any_moment_leaves_a_whole_file)
{
    zeltest::temp_dir dir("qrvini");
    const fs::path file = dir / "qrv.ini";
    const std::string head = "; dealer settings\n[billing]\nvat_rate=9\ncharge_percentage=1\n";
    zeltest::write_file(file, head + "[QtxExport]\nQtxExportBasePath=/srv/1\n");
    int before_charge = 1;
    std::string before_folder = "/srv/1";
    for (int round = 0; round < 20; ++round) {
        // Each writer goes on counting from the charge the last one left, so
        // every state it can leave is known: nothing written, the first charge
        // over the folder left before, or a charge with its own or the
        // previous folder.
        const int first = before_charge + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = first;; ++n) {
                save_charge_percentage(file, n);
                save_export_base_path(file, "/srv/" + std::to_string(n));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 700 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const std::string text = zeltest::read_file(file);
        ASSERT_EQ(text.rfind("; dealer settings\n[billing]\nvat_rate=9\ncharge_percentage=", 0), 0u) << text;
        platform::ini_file ini(file);
        const int charge = ini.read_int("billing", "charge_percentage", -1);
        const std::string folder = ini.read_string("QtxExport", "QtxExportBasePath", "");
        const bool untouched = charge == before_charge && folder == before_folder;
        const bool first_charge_only = charge == first && folder == before_folder;
        const bool written = charge >= first && (folder == "/srv/" + std::to_string(charge) ||
                                                 (charge > first && folder == "/srv/" + std::to_string(charge - 1)));
        EXPECT_TRUE(untouched || first_charge_only || written) << text;
        EXPECT_EQ(ini.keys("billing"), (std::vector<std::string>{"vat_rate", "charge_percentage"}));
        before_charge = charge;
        before_folder = folder;
    }
    save_charge_percentage(file, 7);
    EXPECT_EQ(platform::ini_file(file).read_int("billing", "charge_percentage", -1), 7)
        << "temporary files a killed writer left do not stop the next write";
}

} // namespace
} // namespace qrvtest
