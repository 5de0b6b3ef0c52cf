#pragma once

#include "model/compare/ListComparison.h"

namespace kavrelix {

// What differs between two lists, counted for the channels (TV and radio
// together) and for the satellites and transponders they are tuned by.
struct ListChanges {
    DifferenceCounts channels;
    DifferenceCounts tuning;

    bool none() const { return channels.none() && tuning.none(); }
};

// How list B would change into list A: what only A has is new. A write of A
// over the receiver's list B.
ListChanges ChangesIntoA(const ListComparison& comparison);
// How list A changed into list B: what only B has is new. A list sent (A)
// and read back (B).
ListChanges ChangesIntoB(const ListComparison& comparison);

// "Channels: 3 new, 1 removed, ...", with a line for the satellites and
// transponders when they differ.
Message ChangeLines(const ListChanges& changes);

// The question before a write: that the receiver's list is the same, or what
// the write changes in it.
Message WriteChangesQuestion(const ListChanges& onReceiver);

// After a write read back: the receiver did not take the list as sent, and
// `how`: the ChangeLines of the list sent into the receiver's, or why they
// could not be compared.
Message WriteNotAsSentReport(const Message& how);

} // namespace kavrelix
