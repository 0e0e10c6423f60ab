// The database schema as a list of migration steps: step n brings a database
// from version n-1 to version n. A new version appends a step; shipped steps
// never change, so every existing database can be brought forward.
#pragma once

#include <vector>

#include "server/store.h"

namespace quarlo::server {

// The same steps for both kinds of database, each in its own words: a
// database of either kind at version n holds the same tables and columns.
const std::vector<const char*>& SchemaSteps(Dialect dialect);

}  // namespace quarlo::server
