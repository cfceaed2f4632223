/*
 * Supplies the tabbed dialogs as a list of factories, so that no dialog exists until a caller
 * invokes an entry, and the caller then owns it. One of them is a small sample dialog defined
 * here, which passes its own two pages to the base class.
 */
#include "tests/review/TabbedDialogs.h"

#include "resources/templates/SampleIds.h"
#include "settings/JavadocDlg.h"
#include "settings/OptionPage.h"
#include "settings/SettingsDlg.h"
#include "settings/TabbedDialog.h"

namespace {

// The sample tabbed dialog with its two pages.
class SampleTabbedDlg : public TabbedDialog {
 public:
  SampleTabbedDlg() : TabbedDialog(tpl::sampleTabbed::templateId, 120, nullptr, nullptr, 0, nullptr) {
    // The record without a title ends the list and must stay last.
    const PageRecord records[] = {{0, "General", tpl::sampleGeneralPage::templateId, &general_},
                                  {1, "Paths", tpl::samplePathsPage::templateId, &paths_},
                                  {0, nullptr, 0, nullptr}};
    addPages(records);
  }
  void onCommand(int controlId, ui::Notify code) override {
    // 120 is the control id given to the base constructor; the two must agree, or a change of tab
    // no longer reaches showSelectedPage.
    if (controlId == 120 && code == ui::Notify::SelChange)
      showSelectedPage();
    else
      TabbedDialog::onCommand(controlId, code);
  }

 private:
  OptionPage general_{tpl::sampleGeneralPage::templateId, nullptr, nullptr, this};
  OptionPage paths_{tpl::samplePathsPage::templateId, nullptr, nullptr, this};
};

// Serves dialogs with a default constructor; those that need arguments have a function of their
// own below.
template <class D>
std::unique_ptr<TabbedDialog> make() {
  return std::make_unique<D>();
}

std::unique_ptr<TabbedDialog> makeSettingsDlg() { return std::make_unique<SettingsDlg>(0); }
std::unique_ptr<TabbedDialog> makeJavadocDlg() { return std::make_unique<JavadocDlg>("A.java B.java"); }

}  // namespace

// Every tabbed dialog of the program: a new one joins here with one line.
const std::vector<review::TabbedDialogEntry>& review::tabbedDialogs() {
  static const std::vector<TabbedDialogEntry> all = {
      {make<SampleTabbedDlg>},
      {makeSettingsDlg},
      {makeJavadocDlg},
  };
  return all;
}
