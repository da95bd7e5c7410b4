// Zip archives made in a test, entry by entry, through minizip.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The bytes of a zip holding the entries (name, content), deflated, in this order.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);
