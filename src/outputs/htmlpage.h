#pragma once

// The HTML page's fixed parts, around the catalog's data. `Before` ends
// inside the data block (<script type="application/json" id="catalog">),
// `After` closes it and holds the script that draws the page. In `Before`,
// @LANG@ stands for the page's language code.
namespace HtmlPage {
extern const char* const Before;
extern const char* const After;
} // namespace HtmlPage
