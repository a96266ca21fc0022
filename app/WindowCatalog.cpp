/*
 * Lists, once, which window each menu item opens and how that window is made. Item names match the
 * names in the menu layout, and window names are the ones the registry keys open windows by. Menu
 * indexes entries by item, keeps pointers into this list and matches open windows back to their
 * item by window name. Each factory takes the registry so a window can open others through it.
 */
#include "app/WindowCatalog.h"

#include "app/frmLogin.h"
#include "app/frmSecurity.h"

#include "articles/FrmTSArticle.h"
#include "articles/frmMSDefault.h"
#include "articles/search/FrmTblArticles.h"
#include "companies/FrmMSCust.h"
#include "companies/MasterListWindow.h"
#include "lookups/VocabularyWindow.h"
#include "media/FrmMSMed.h"
#include "media/FrmMSPerson.h"
#include "media/frmMSJournalist.h"
#include "media/frmMediaJournalist.h"
#include "reports/frmArticleClippings.h"
#include "reports/frmDailyReport.h"
#include "reports/frmMontlyReport.h"
#include "reports/frmOptUpload.h"

namespace {

// VocabularyWindow's factory takes no registry, so it is made once here and wrapped to fit the
// catalog's signature, ignoring the registry.
std::function<QWidget*(WindowRegistry&)> vocabularyWindow(const QString& windowName) {
    const auto make = VocabularyWindow::factory(windowName);
    return [make](WindowRegistry&) { return make(); };
}

} // namespace

const QList<WindowEntry>& windowCatalog() {
    // A function-local static, built on first call and kept for the program's life, so the
    // addresses Menu stores stay valid. Items such as Logoff and exit have no entry; Menu handles
    // them directly.
    static const QList<WindowEntry> catalog{
        {"login", "frmLogin", [](WindowRegistry&) { return new frmLogin; }},
        {"use", "frmSecurity", [](WindowRegistry&) { return new frmSecurity; }},
        {"Media", "FrmMSMed", [](WindowRegistry& windows) { return new FrmMSMed(windows); }},
        {"MediaJournalist", "frmMediaJournalist",
         [](WindowRegistry& windows) { return new frmMediaJournalist(windows); }},
        {"type", "FrmMSMedType", vocabularyWindow("FrmMSMedType")},
        {"Genre", "FrmMSMedGenre", vocabularyWindow("FrmMSMedGenre")},
        {"distribution", "FrmMSMedDist", vocabularyWindow("FrmMSMedDist")},
        {"Frequency", "FrmMSMedFreq", vocabularyWindow("FrmMSMedFreq")},
        {"MediaSectionType", "frmMediaSecType", vocabularyWindow("frmMediaSecType")},
        {"Company", "FrmMSCust", [](WindowRegistry& windows) { return new FrmMSCust(windows); }},
        {"Focus", "FrmMSFocus", MasterListWindow::factory("FrmMSFocus")},
        {"Ori", "FrmMSOri", MasterListWindow::factory("FrmMSOri")},
        {"Keymsg", "FrmMSKeyMessage", MasterListWindow::factory("FrmMSKeyMessage")},
        {"journalist", "frmMSJournalist",
         [](WindowRegistry& windows) { return new frmMSJournalist(windows); }},
        {"Person", "FrmMSPerson", [](WindowRegistry& windows) { return new FrmMSPerson(windows); }},
        {"tone", "FrmMSTone", vocabularyWindow("FrmMSTone")},
        {"ArticleType", "frmArticleType", vocabularyWindow("frmArticleType")},
        {"Industry", "frmIndustry", vocabularyWindow("frmIndustry")},
        {"Issue", "frmMSIssue", MasterListWindow::factory("frmMSIssue")},
        {"BraSeg", "frmMSBraSeg", MasterListWindow::factory("frmMSBraSeg")},
        {"Articles", "FrmTSArticle", &FrmTblArticles::createArticleWindow},
        {"search_art", "FrmTblArticles", &FrmTblArticles::create},
        {"mnuDailyReport", "frmDailyReport",
         [](WindowRegistry& windows) { return new frmDailyReport(windows); }},
        {"mnuMontlyReport", "frmMontlyReport",
         [](WindowRegistry& windows) { return new frmMontlyReport(windows); }},
        {"mnuArticleClippings", "frmArticleClippings",
         [](WindowRegistry& windows) { return new frmArticleClippings(windows); }},
        {"mnuDefaultValue", "frmMSDefault", [](WindowRegistry&) { return new frmMSDefault; }},
        {"mnuUploadSetting", "frmOptUpload", [](WindowRegistry&) { return new frmOptUpload; }},
    };
    return catalog;
}
