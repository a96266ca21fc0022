#include "WindowCatalog.h"

#include "frmLogin.h"
#include "frmSecurity.h"

const QList<WindowEntry>& windowCatalog() {
    static const QList<WindowEntry> catalog{
        {"login", "frmLogin", [] { return new frmLogin; }},
        {"use", "frmSecurity", [] { return new frmSecurity; }},
        {"Media", "FrmMSMed", {}},
        {"MediaJournalist", "frmMediaJournalist", {}},
        {"type", "FrmMSMedType", {}},
        {"Genre", "FrmMSMedGenre", {}},
        {"distribution", "FrmMSMedDist", {}},
        {"Frequency", "FrmMSMedFreq", {}},
        {"MediaSectionType", "frmMediaSecType", {}},
        {"Company", "FrmMSCust", {}},
        {"Focus", "FrmMSFocus", {}},
        {"Ori", "FrmMSOri", {}},
        {"Keymsg", "FrmMSKeyMessage", {}},
        {"journalist", "frmMSJournalist", {}},
        {"Person", "FrmMSPerson", {}},
        {"tone", "FrmMSTone", {}},
        {"ArticleType", "frmArticleType", {}},
        {"Industry", "frmIndustry", {}},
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
