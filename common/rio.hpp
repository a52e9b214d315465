// The record I/O layer that every calculator stands on.
#pragma once

#include "arrays.hpp"
#include "format.hpp"
#include "mathlib.hpp"
#include "reader.hpp"
#include "real.hpp"
#include "report.hpp"
#include "run.hpp"
#include "text.hpp"
#include "units.hpp"
#include "writer.hpp"
