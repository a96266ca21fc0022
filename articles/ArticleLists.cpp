/*
 * Defines how the article's five child lists are read and shown. Each binding pairs a table with a
 * select that picks that table's rows by the article key (the single ? placeholder), plus one
 * caption and width per selected column. Most bindings are built once on first call and handed out
 * by reference. persons is built afresh on each call because its name width is a parameter.
 * described maps an ArticleList to its binding, the article window's grid name and whether a
 * delete there is announced, by the list's position in All.
 */
#include "articles/ArticleLists.h"

#include <algorithm>

namespace ArticleLists {

// The LEFT JOINs keep a row whose company or heading is gone, so it still lists with blanks. The
// empty braces leave the statement format at its defaults.
const ChildList& clientSpecific() {
    // The function-local static is built on the first call and shared by every later caller.
    static const ChildList binding{
        QStringLiteral("CLIENTSPEC"),
        QStringLiteral("SELECT CLIENTSPEC.ID_CLIENTSPEC,COM.COM_NAME,FOC.FOC_NAME,"
                       "CLIENTSPEC.RED_FLAG,CLIENTSPEC.IS_HOT_TOPIC FROM CLIENTSPEC "
                       "LEFT JOIN COM ON CLIENTSPEC.ID_COM=COM.ID_COM "
                       "LEFT JOIN FOC ON CLIENTSPEC.ID_FOCUS=FOC.ID_FOCUS "
                       "WHERE CLIENTSPEC.ID_ART=?"),
        {{QStringLiteral("ID"), 900.28},
         {QStringLiteral("Company Name"), 2849.95},
         {QStringLiteral("File Under"), 2835.21},
         {QStringLiteral("Red Flag"), 900.28},
         {QStringLiteral("HotTopic"), 400}},
        {},
        // An assessment goes with its key messages.
        {QStringLiteral("CLIENTKEYMSG")}};
    return binding;
}

// With only three arguments, the statement format and the tables that go with a row stay at their
// defaults.
const ChildList& companyMentions() {
    static const ChildList binding{
        QStringLiteral("MENCLIENT"),
        QStringLiteral("SELECT MENCLIENT.ID_MENCLIENT, COM.COM_NAME, "
                       "MENCLIENT.MENTIONED, MENCLIENT.QUOTED From  MENCLIENT "
                       "LEFT JOIN COM ON (MENCLIENT.ID_COM = COM.ID_COM) "
                       "Where (MENCLIENT.ID_ART = ?)"),
        {{QStringLiteral("ID"), 900.28},
         {QStringLiteral("Company Name"), 3465.07},
         {QStringLiteral("Mentioned"), 1005.16},
         {QStringLiteral("Quoted"), 1005.16}}};
    return binding;
}

const ChildList& brandMentions() {
    static const ChildList binding{
        QStringLiteral("MENBRAND"),
        QStringLiteral("SELECT MENBRAND.ID_MENBRAND, COMBRA.BRA_NAME,"
                       " MENBRAND.MENTIONED, MENBRAND.QUOTED From MENBRAND "
                       "LEFT JOIN COMBRA ON (MENBRAND.ID_COM_BRA = COMBRA.ID_COM_BRA) "
                       "Where (MENBRAND.ID_ART = ?)"),
        {{QStringLiteral("ID"), 900.28},
         {QStringLiteral("Brand Name"), 3465.07},
         {QStringLiteral("Mentioned"), 1005.16},
         {QStringLiteral("Quoted"), 1005.16}}};
    return binding;
}

namespace {

// The shared tail of both journalist selects, so both filter the same rows and differ only in
// their columns.
const QString journalistJoin =
    QStringLiteral(" From JOURMEN LEFT JOIN JOUR ON (JOUR.ID_JOUR = JOURMEN.ID_JOUR)"
                   " Where JOURMEN.ID_ART = ?");

} // namespace

const ChildList& journalists() {
    static const ChildList binding{
        QStringLiteral("JOURMEN"),
        QStringLiteral("SELECT JOURMEN.ID_JOUR_MEN, JOUR.JOUR_NAME, JOUR.JOUR_CODE") +
            journalistJoin,
        {{QStringLiteral("ID"), 1005.16},
         {QStringLiteral("Journalis Name"), 2700.28},
         {QStringLiteral("Journalist Code"), 1200.19}}};
    return binding;
}

// The select has four columns, so it needs four captions in the same order: ID_JOUR sits second
// here, where journalists() has no such column.
const ChildList& journalistsOfNewArticle() {
    static const ChildList binding{
        QStringLiteral("JOURMEN"),
        QStringLiteral("SELECT JOURMEN.ID_JOUR_MEN, JOURMEN.ID_JOUR, JOUR.JOUR_NAME, "
                       "JOUR.JOUR_CODE") +
            journalistJoin,
        {{QStringLiteral("ID"), 1005.16},
         {QStringLiteral("ID Journalist"), 1200.19},
         {QStringLiteral("Journalis Name"), 2700.28},
         {QStringLiteral("Journalist Code"), 1200.19}}};
    return binding;
}

// Returned by value rather than cached, because the name width varies. The default gives 2594.83,
// and the person picker passes PickerPersonNameWidth (2505.26).
ChildList persons(double personNameWidth) {
    return {QStringLiteral("PERMEN"),
            QStringLiteral("SELECT PERMEN.ID_PER_MEN, PER.PER_NAME, PER.PER_TITLE, PER.PER_ORG"
                           " FROM PERMEN LEFT JOIN PER ON (PER.ID_PER = PERMEN.ID_PER)"
                           " Where PERMEN.ID_ART = ?"),
            {{QStringLiteral("ID"), 1005.16},
             {QStringLiteral("Person Name"), personNameWidth},
             {QStringLiteral("Title"), 1800},
             {QStringLiteral("Organization"), 2294.93}},
            {.aroundEquals = Blanks::Before}};
}

// The lookup goes by position, so this array must list the five in exactly the order of All, and
// every enum value must appear in All. For example, ClientSpecific is index 2 in All, so it gets
// descriptions[2]: the clientSpecific binding shown in DGClient, with deletes announced. persons()
// here takes the default width.
const Description& described(ArticleList list) {
    // In the order of All.
    static const Description descriptions[] = {
        {journalists(), QStringLiteral("DGJour")},
        {persons(), QStringLiteral("DGPerMen")},
        {clientSpecific(), QStringLiteral("DGClient"), true},
        {companyMentions(), QStringLiteral("DGClientMen"), true},
        {brandMentions(), QStringLiteral("DGBrandMen"), true},
    };
    return descriptions[std::find(All.begin(), All.end(), list) - All.begin()];
}

} // namespace ArticleLists
