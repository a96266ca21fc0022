#include "app/WindowCatalog.h"

#include "app/frmLogin.h"
#include "app/frmSecurity.h"

#include "articles/FrmTSArticle.h"
#include "articles/search/FrmTblArticles.h"
#include "lookups/VocabularyWindow.h"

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
        {"Media", "FrmMSMed", {}},
        {"MediaJournalist", "frmMediaJournalist", {}},
        {"type", "FrmMSMedType", vocabularyWindow("FrmMSMedType")},
        {"Genre", "FrmMSMedGenre", vocabularyWindow("FrmMSMedGenre")},
        {"distribution", "FrmMSMedDist", vocabularyWindow("FrmMSMedDist")},
        {"Frequency", "FrmMSMedFreq", vocabularyWindow("FrmMSMedFreq")},
        {"MediaSectionType", "frmMediaSecType", vocabularyWindow("frmMediaSecType")},
        {"Company", "FrmMSCust", {}},
        {"Focus", "FrmMSFocus", {}},
        {"Ori", "FrmMSOri", {}},
        {"Keymsg", "FrmMSKeyMessage", {}},
        {"journalist", "frmMSJournalist", {}},
        {"Person", "FrmMSPerson", {}},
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
