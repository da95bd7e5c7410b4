// The label template of one article as a flat ODF text document (one XML file), ready for the
// word processor to convert into its template format.
#pragma once

#include <string>

#include "app/Catalogue.h"

std::string FlatOdfTemplate(const TLabelArticle& article);
