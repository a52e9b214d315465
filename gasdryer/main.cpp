// gasdryer: design of a desiccant gas dryer with its regeneration.
//
// Reads the gas, the drying cycle, the shell, the desiccant and the
// regeneration gas from "DATA113.DAT" (five lines of three values), designs
// the dryer and writes the report to "RES114.RES" and then to the console.
#include "blocks.hpp"
#include "dryer.hpp"
#include "output.hpp"

#include "rio.hpp"

using namespace rio;
using namespace gasdryer;

int main() {
    begin_run("gasdryer");
    static constexpr Format FNODATA{"(6X, 'DATA FILE DOES NOT EXIST')"};
    static constexpr Format FBADVALUE{"(6X, 'ERROR MESSAGE IN THE DATA VALUE')"};

    cdry1 dry1;
    cdry2 dry2;
    cdry3 dry3;
    cdry4 dry4;
    cdry5 dry5;
    cres1 res1;
    cres2 res2;
    cres3 res3;
    cres4 res4;
    cres5 res5;

    if (OPEN(DATA, DATA_FILE, Status::Old) != 0) {
        WRITE(CONSOLE, FNODATA);
        STOP();
    }
    // Opened before the reads: a bad data file leaves a new result file empty
    // and an old one as it was.
    OPEN(RESULT, RESULT_FILE);

    // One read per line group; the first that fails ends the run.
    if (READ(DATA, dry1.flow, dry1.p, dry1.t) != 0 ||
        READ(DATA, dry2.z, dry2.cycle, dry2.h2oc) != 0 ||
        READ(DATA, dry3.s, dry3.e, dry3.pickup) != 0 ||
        READ(DATA, dry4.dden, dry4.bl, dry4.ht) != 0 ||
        READ(DATA, dry5.mw, dry5.h1, dry5.h2) != 0) {
        WRITE(CONSOLE, FBADVALUE);
        STOP();
    }

    DRYER(dry1, dry2, dry3, dry4, dry5, res1, res2, res3, res4, res5);
    OUTPUT(dry1, dry2, dry3, dry4, dry5, res1, res2, res3, res4, res5);

    CLOSE(DATA, CloseStatus::Keep);
    CLOSE(RESULT);
    STOP();
}
