#pragma once

#include "platform/ChildList.h"

#include <array>

// The five lists of an article's rows, as the article window, its dialogs and the article search
// show them. Each lists every row filed under the article: where the company, heading, brand,
// journalist or person a row names is gone (or none is stored), it shows a blank, so the row can
// still be edited and deleted.
enum class ArticleList { Journalists, Persons, ClientSpecific, CompanyMentions, BrandMentions };

namespace ArticleLists {

// The five, in the order the article window binds them.
inline constexpr std::array All{ArticleList::Journalists, ArticleList::Persons,
                                ArticleList::ClientSpecific, ArticleList::CompanyMentions,
                                ArticleList::BrandMentions};

// The width of "Person Name" when the person picker rebinds the list.
constexpr double PickerPersonNameWidth = 2505.26;

const ChildList& clientSpecific();
const ChildList& companyMentions();
const ChildList& brandMentions();
const ChildList& journalists();
// The journalist list of a new article: the journalist's key as a column of its own.
const ChildList& journalistsOfNewArticle();
ChildList persons(double personNameWidth = 2594.83);

// One of the five: its rows and how one of them goes, the grid of the article window that shows
// them, and whether deleting a row there says so.
struct Description {
    ChildList rows;
    QString gridName;
    bool announcesDelete = false;
};
const Description& described(ArticleList list);
// The binding of one of the five.
inline const ChildList& of(ArticleList list) {
    return described(list).rows;
}

} // namespace ArticleLists
