#pragma once

#include "catalog/mainstate.h"

// Whether the current catalog offers the two exports, as the state tells
// it (Exports::offered reads the same, a layer above the catalog).
inline bool csvOffered()
{
    const Main::ExportOffers& offers = Main::state().exports;
    return offers.listing && !offers.saved.contains(QStringLiteral("CSV"));
}

inline bool sqliteOffered()
{
    const Main::ExportOffers& offers = Main::state().exports;
    return offers.table && !offers.saved.contains(QStringLiteral("SQLite"));
}

// Both exports offered, as after a complete run.
inline void offerBothExports()
{
    Main::state().exports = Main::ExportOffers{true, true, {}};
}
