#include "WindowCatalog.h"

#include "frmLogin.h"
#include "frmSecurity.h"

#include "VocabularyWindow.h"

const QList<WindowEntry>& windowCatalog() {
    static const QList<WindowEntry> catalog{
        {"login", "frmLogin", [] { return new frmLogin; }},
        {"use", "frmSecurity", [] { return new frmSecurity; }},
        {"Media", "FrmMSMed", {}},
        {"MediaJournalist", "frmMediaJournalist", {}},
        {"type", "FrmMSMedType", VocabularyWindow::factory("FrmMSMedType")},
        {"Genre", "FrmMSMedGenre", VocabularyWindow::factory("FrmMSMedGenre")},
        {"distribution", "FrmMSMedDist", VocabularyWindow::factory("FrmMSMedDist")},
        {"Frequency", "FrmMSMedFreq", VocabularyWindow::factory("FrmMSMedFreq")},
        {"MediaSectionType", "frmMediaSecType", VocabularyWindow::factory("frmMediaSecType")},
        {"Company", "FrmMSCust", {}},
        {"Focus", "FrmMSFocus", {}},
        {"Ori", "FrmMSOri", {}},
        {"Keymsg", "FrmMSKeyMessage", {}},
        {"journalist", "frmMSJournalist", {}},
        {"Person", "FrmMSPerson", {}},
        {"tone", "FrmMSTone", VocabularyWindow::factory("FrmMSTone")},
        {"ArticleType", "frmArticleType", VocabularyWindow::factory("frmArticleType")},
        {"Industry", "frmIndustry", VocabularyWindow::factory("frmIndustry")},
        {"Issue", "frmMSIssue", {}},
        {"BraSeg", "frmMSBraSeg", {}},
        {"Articles", "FrmTSArticle", {}},
        {"search_art", "FrmTblArticles", {}},
        {"mnuDailyReport", "frmDailyReport", {}},
        {"mnuMontlyReport", "frmMontlyReport", {}},
        {"mnuArticleClippings", "frmArticleClippings", {}},
        {"mnuDefaultValue", "frmMSDefault", {}},
        {"mnuUploadSetting", "frmOptUpload", {}},
    };
    return catalog;
}
