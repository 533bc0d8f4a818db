#pragma once

#include <QString>

// A playlist entry's place in its list, carried in the entry's address as query items
// starting with "ovdl_", so that a download made from the address knows its list.
struct PlaylistPosition
{
    QString name;   // ovdl_pname: the list's title, usable as a folder name
    int index = 0;  // ovdl_pindex: 1-based position
    int count = 0;  // ovdl_pcount: the list's length
    QString title;  // ovdl_title: the entry's title as the list showed it

    bool isSet() const { return index > 0; }
};

namespace PlaylistUrl {

// The address with the position's items appended to its query, before any fragment.
QString withPosition(const QString &url, const PlaylistPosition &position);

PlaylistPosition positionOf(const QString &url);

// The address without any "ovdl_" item: what the site must see. Unchanged when it has none.
QString withoutToolItems(const QString &url);

} // namespace PlaylistUrl
