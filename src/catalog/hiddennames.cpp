/*
 * Reads the names a folder's .hidden file lists, one per line, into a set of views over the file's
 * bytes; readIfListed reads it only when the listing shows one.
 */
#include "catalog/hiddennames.h"

#include "settings/errors.h"

void HiddenNames::read(const FileSystem::Folder& folder)
{
    try {
        m_data = folder.readFile(".hidden", folder.path() + "/.hidden", 1024 * 1024);
    } catch (const IOError&) {
        // Unreadable: nothing is hidden.
        return;
    }
    // The set's views point into m_data, which must not change from here on.
    const std::string_view data(m_data.constData(), size_t(m_data.size()));
    for (size_t start = 0; start < data.size();) {
        size_t end = data.find('\n', start);
        if (end == std::string_view::npos)
            end = data.size();
        if (end > start)
            m_names.insert(data.substr(start, end - start));
        // For a last line without a newline, end is the size and the loop stops.
        start = end + 1;
    }
}

void HiddenNames::readIfListed(const FileSystem::Folder& folder, const FileSystem::Folder::Listing& listing)
{
    for (int i = 0; i < listing.count(); ++i) {
        if (listing.name(i) == ".hidden") {
            read(folder);
            return;
        }
    }
}
