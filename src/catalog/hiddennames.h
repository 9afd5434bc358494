#pragma once

#include "catalog/filesystem.h"
#include "catalog/namepatterns.h"

#include <QByteArray>
#include <QByteArrayView>
#include <string_view>
#include <unordered_set>

// Names listed in a folder's ".hidden" file (one per line, as the Linux
// desktop's file managers keep them).
class HiddenNames {
public:
    // A .hidden that cannot be read hides nothing.
    void read(const FileSystem::Folder& folder);
    // Reads it when `listing` has one.
    void readIfListed(const FileSystem::Folder& folder, const FileSystem::Folder::Listing& listing);
    bool contains(QByteArrayView name) const
    {
        return !m_names.empty() && m_names.count(std::string_view(name.data(), size_t(name.size())));
    }

private:
    QByteArray m_data;
    std::unordered_set<std::string_view> m_names; // views into m_data, which never changes again
};

// Whether a walk passes an item over: hidden (a dot name, or one its
// folder's .hidden lists), unless hidden items are walked, or excluded.
inline bool passedOver(QByteArrayView name, const HiddenNames& hidden, bool walkHidden, const NamePatterns& exclusions)
{
    if (!walkHidden && (name[0] == '.' || hidden.contains(name)))
        return true;
    return exclusions.matches(name);
}
