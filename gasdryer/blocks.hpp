// The ten storage blocks of the gas dryer.  The five cdry blocks hold the
// inputs, one block per read of the data file; the five cres blocks hold the
// results of DRYER.  Every member is a 32-bit real that starts at 0.0, so a
// value the data file leaves unset (a slash, two adjacent commas) takes part
// in the design as 0.0.  Members stand in their fixed order.
#pragma once

#include "rio/real.hpp"

namespace gasdryer {

// Read 1: the gas to be dried.
struct cdry1 {
    rio::Real flow = 0.0f; // gas flow rate, 10^6 std ft^3/day
    rio::Real p = 0.0f;    // dryer operating pressure, psig
    rio::Real t = 0.0f;    // gas flowing temperature, oF
};

// Read 2: gas properties and the drying cycle.
struct cdry2 {
    rio::Real z = 0.0f;     // gas compressibility factor
    rio::Real cycle = 0.0f; // drying cycle, hr
    rio::Real h2oc = 0.0f;  // water content of the gas, lb per 10^6 std ft^3
};

// Read 3: shell material and desiccant capacity.
struct cdry3 {
    rio::Real s = 0.0f;      // allowable stress of the shell, psi
    rio::Real e = 0.0f;      // joint efficiency
    rio::Real pickup = 0.0f; // useful design capacity, lb water per 100 lb desiccant
};

// Read 4: desiccant bed and regeneration heater.
struct cdry4 {
    rio::Real dden = 0.0f; // desiccant density, lb/ft^3
    rio::Real bl = 0.0f;   // bed length, ft
    rio::Real ht = 0.0f;   // regeneration heater outlet temperature, oF
};

// Read 5: regeneration gas.
struct cdry5 {
    rio::Real mw = 0.0f; // molecular weight of the regeneration gas
    rio::Real h1 = 0.0f; // enthalpy before the regeneration heater, Btu/lb
    rio::Real h2 = 0.0f; // enthalpy after the regeneration heater, Btu/lb
};

// Water load and bed volume.
struct cres1 {
    rio::Real h2ol = 0.0f;   // water adsorbed in one drying cycle, lb
    rio::Real desvol = 0.0f; // desiccant volume, ft^3
    rio::Real area1 = 0.0f;  // cross-section from volume over bed length, ft^2
};

// Bed size and gas rate.
struct cres2 {
    rio::Real bd = 0.0f;  // bed diameter, ft
    rio::Real r = 0.0f;   // bed radius, in. (inches, not feet)
    rio::Real q = 0.0f;   // actual gas flow rate, ft^3/min
    rio::Real vel = 0.0f; // superficial gas velocity, ft/min
};

// Shell and weights.
struct cres3 {
    rio::Real tc = 0.0f;    // shell thickness, in.
    rio::Real veswt = 0.0f; // vessel weight, lb
    rio::Real wd = 0.0f;    // desiccant weight, lb
};

// Regeneration heat.
struct cres4 {
    rio::Real tb = 0.0f;    // desiccant bed temperature, oF
    rio::Real theat = 0.0f; // total heat to regenerate the dryer, Btu
    rio::Real f = 0.0f;     // loss factor
};

// Regeneration gas.
struct cres5 {
    rio::Real reh = 0.0f;   // heat added to the regeneration gas, Btu
    rio::Real reg = 0.0f;   // regeneration gas requirement, lb
    rio::Real scf = 0.0f;   // regeneration gas, std ft^3
    rio::Real momen = 0.0f; // momentum term
};

} // namespace gasdryer
