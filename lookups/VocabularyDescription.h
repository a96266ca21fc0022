#pragma once

#include <QString>

// Where the ordinary "...) VALUES('" of the insert stands with other blanks.
enum class InsertForm {
    BlankBeforeValues,  // "INSERT INTO T(K,N) VALUES('1','x')"
    NoBlank,            // "INSERT INTO T(K,N)VALUES('1','x')"
    BlanksAroundValues, // "INSERT INTO T(K,N) VALUES ('1','x')"
};

// Which of the two boxes comes first in the tab order and has the focus when the window opens.
enum class TabOrder { NameBoxFirst, SearchListFirst };

// What Delete does once the question is answered, besides showing the idle state.
enum class AfterDelete {
    Reload,      // loads the window afresh and empties both boxes
    ClearFields, // empties both boxes (the list refilled after a delete)
    KeepFields,  // the boxes keep their text (the list refilled, and so emptied, after a delete)
};

// One vocabulary: a table of a key and a name, kept by one window. Besides names and texts, the
// flags say where a vocabulary's window departs from the common behaviour.
struct VocabularyDescription {
    QString windowName; // the window's objectName and its name in the frame's registry
    QString caption;
    QString table;
    QString keyColumn;
    QString nameColumn;
    QString searchListName;
    QString searchListToolTip{}; // most lists have none
    QString searchLabelName = QStringLiteral("Label2");
    QString searchLabel;
    QString nameLabel;
    QString refusal; // Edit with no entry chosen, Delete with no name shown
    QString deleteQuestion = QStringLiteral("Delete Current Record ?");
    QString messageTitle; // title of "Data Saved" and "Data Updated"
    TabOrder tabOrder = TabOrder::NameBoxFirst;
    int clientWidthTwips = 0;
    int clientHeightTwips = 0;
    InsertForm insertForm = InsertForm::BlankBeforeValues;
    bool closeKeyedWithAmpersand = false; // button 7 keyed "&Close", without a tooltip
    bool listLockedWhileEditing = false;  // Edit locks the search list until Save or Cancel
    bool clearedAfterSave = false;        // Save empties the name box too
    AfterDelete afterDelete = AfterDelete::Reload;
    bool searchAlwaysUsable = false; // a pick during an add or edit ends it unsaved
    bool editLeavesOnlySave = false; // Edit shows the entering state: only Save and Cancel
    bool cancelKeepsFields = false;  // Cancel leaves both boxes as they are
};
