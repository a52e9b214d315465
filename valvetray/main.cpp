// valvetray: diameter and areas of a tower with valve trays.
//
// Reads the vapor and liquid loads from DATA105.DAT, sizes the tower for its
// tray spacing, and writes the report to the console and to RES105.RES.
#include "tower.hpp"

#include "rio.hpp"

using namespace rio;
using namespace valvetray;

int main() {
    begin_run("valvetray");
    static constexpr Format F21{"(3X,'DATA FILE DOES NOT EXIST')"};
    static constexpr Format F22{"(3X,'ERROR MESSAGE IN THE DATA VALUE')"};

    Tower t;

    if (OPEN(DATA, DATA_FILE, Status::Old) != 0) {
        WRITE(CONSOLE, F21);
        STOP();
    }
    OPEN(RESULT, RESULT_FILE);

    if (READ(DATA, t.vapf, t.liqf, t.rhol) != 0 || READ(DATA, t.rhov, t.foam, t.tres) != 0 ||
        READ(DATA, t.ts, t.sigma) != 0) {
        WRITE(CONSOLE, F22);
        STOP();
    }

    size_factors(t);

    // The tray routine of the spacing read, matched exactly; any other
    // spacing is sized on the 12-inch line.
    if (t.ts == 12.0f) {
        TRAY12(t);
    } else if (t.ts == 18.0f) {
        TRAY18(t);
    } else if (t.ts == 24.0f) {
        TRAY24(t);
    } else if (t.ts == 30.0f) {
        TRAY30(t);
    } else if (t.ts == 36.0f) {
        TRAY36(t);
    } else {
        TRAY12(t);
    }
    OUTSCR(t);
    OUTFIL(t);

    // The 36-inch branch closes its two files itself; in the others the stop
    // closes them, to the same end.
    if (t.ts == 36.0f) {
        CLOSE(DATA, CloseStatus::Keep);
        CLOSE(RESULT);
    }
    STOP();
}
