#include "catalog/completion.h"

namespace Main {
void CompleteCatalog()
{
}
} // namespace Main
