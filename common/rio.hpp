// The record I/O layer that every calculator stands on.
#pragma once

#include "math/mathlib.hpp"
#include "rio/arrays.hpp"
#include "rio/format.hpp"
#include "rio/reader.hpp"
#include "rio/real.hpp"
#include "rio/report.hpp"
#include "rio/run.hpp"
#include "rio/text.hpp"
#include "rio/units.hpp"
#include "rio/writer.hpp"
