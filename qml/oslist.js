.pragma library

// The repository list as the window shows it: pure functions over its JSON entries.

// The repository document's "os_list", shuffled where asked, with top-level sub-lists as text.
function oslistFromJson(doc) {
    var list = doc.os_list || []
    shuffleRandomSubitems(list)
    for (var i = 0; i < list.length; i++) {
        if (list[i].subitems) {
            list[i].subitems_json = JSON.stringify(list[i].subitems)
            delete list[i].subitems
        }
    }
    return list
}

function shuffleRandomSubitems(list) {
    for (var i = 0; i < list.length; i++) {
        var entry = list[i]
        if (!entry.subitems)
            continue
        shuffleRandomSubitems(entry.subitems)
        if (entry.random === true) {
            var items = entry.subitems
            for (var j = 0; j < items.length; j++) {
                var k = j + Math.floor(Math.random() * (items.length - j))
                var t = items[j]
                items[j] = items[k]
                items[k] = t
            }
        }
    }
}

// One list row: every key the window reads, with an empty value where the entry has none.
function osEntry(o) {
    return {
        name: String(o.name || ""),
        description: String(o.description || ""),
        icon: String(o.icon || ""),
        url: String(o.url || ""),
        subitems_json: o.subitems ? JSON.stringify(o.subitems) : String(o.subitems_json || ""),
        subitems_url: String(o.subitems_url || ""),
        website: String(o.website || ""),
        tooltip: String(o.tooltip || ""),
        release_date: String(o.release_date || ""),
        image_download_size: Number(o.image_download_size || 0),
        extract_size: Number(o.extract_size || 0),
        extract_sha256: String(o.extract_sha256 || ""),
        contains_multiple_files: o.contains_multiple_files === true,
        init_format: String(o.init_format || ""),
        tiboot3_sha256: String(o.tiboot3_sha256 || ""),
        tispl_sha256: String(o.tispl_sha256 || ""),
        uboot_sha256: String(o.uboot_sha256 || "")
    }
}

function modelEntries(model) {
    var entries = []
    for (var i = 0; i < model.count; i++)
        entries.push(model.get(i))
    return entries
}

// Depth first through the sub-lists; an image is an entry without sub-items.
function findNamedImage(entries, name) {
    for (var i = 0; i < entries.length; i++) {
        var entry = entries[i]
        var subitems = entry.subitems_json ? JSON.parse(entry.subitems_json) : entry.subitems
        if (subitems && subitems.length > 0) {
            var found = findNamedImage(subitems, name)
            if (found)
                return found
        } else if (entry.name === name && !entry.subitems_url) {
            return entry
        }
    }
    return null
}

// The list's entry for erasing a card rather than writing an image.
function isErase(entry) {
    return entry.url === "internal://format"
}

// Whether choosing the entry opens a further page.
function hasSubitems(entry) {
    return entry.subitems_json.length > 0
        || (entry.subitems_url.length > 0 && entry.subitems_url !== "internal://back")
}
