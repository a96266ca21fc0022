#include "app/WindowCatalog.h"

#include "app/frmLogin.h"
#include "app/frmSecurity.h"

#include "articles/FrmTSArticle.h"
#include "articles/search/FrmTblArticles.h"
#include "lookups/VocabularyWindow.h"
#include "media/FrmMSMed.h"
#include "media/FrmMSPerson.h"
#include "media/frmMSJournalist.h"
#include "media/frmMediaJournalist.h"

namespace {

std::function<QWidget*(WindowRegistry&)> vocabularyWindow(const QString& windowName) {
    const auto make = VocabularyWindow::factory(windowName);
    return [make](WindowRegistry&) { return make(); };
}

} // namespace

const QList<WindowEntry>& windowCatalog() {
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
        {"Company", "FrmMSCust", {}},
        {"Focus", "FrmMSFocus", {}},
        {"Ori", "FrmMSOri", {}},
        {"Keymsg", "FrmMSKeyMessage", {}},
        {"journalist", "frmMSJournalist",
         [](WindowRegistry& windows) { return new frmMSJournalist(windows); }},
        {"Person", "FrmMSPerson", [](WindowRegistry& windows) { return new FrmMSPerson(windows); }},
        {"tone", "FrmMSTone", vocabularyWindow("FrmMSTone")},
        {"ArticleType", "frmArticleType", vocabularyWindow("frmArticleType")},
        {"Industry", "frmIndustry", vocabularyWindow("frmIndustry")},
        {"Issue", "frmMSIssue", {}},
        {"BraSeg", "frmMSBraSeg", {}},
        {"Articles", "FrmTSArticle", &FrmTblArticles::createArticleWindow},
        {"search_art", "FrmTblArticles", &FrmTblArticles::create},
        {"mnuDailyReport", "frmDailyReport", {}},
        {"mnuMontlyReport", "frmMontlyReport", {}},
        {"mnuArticleClippings", "frmArticleClippings", {}},
        {"mnuDefaultValue", "frmMSDefault", {}},
        {"mnuUploadSetting", "frmOptUpload", {}},
    };
    return catalog;
}
