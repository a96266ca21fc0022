#pragma once

#include <functional>

class Db;

// Runs the writes of one action in a transaction of its own and commits it. A transaction sees
// the database as it was when it began: a row it locks that another desk has changed or locked
// since, and committed, fails the lock (UpdateConflict) even though nothing stands in the way
// any more - two desks picking the same tone at the same moment. The action then runs again in
// a new transaction, which sees the other desk's change (and finds a deleted row gone). Inside
// another action's transaction it cannot begin afresh: the conflict fails that action.
void inFreshTransaction(Db& db, const std::function<void()>& action);
