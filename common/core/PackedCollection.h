// A collection of plain values kept in a fraction of its room while nobody works on it: its keys
// (shared with every packed collection of the same keys in the same order) and its values packed
// into one block of bytes, texts one byte a character where each fits in one. Unpacked, it gives
// a collection equal to the one packed: the same keys as given, order and values of the same kinds
// (collections within it unpacked too).
#pragma once

#include "Collection.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

class PackedCollection : public Object {
public:
    // The key sequences met so far, so that collections made alike share theirs (at most a few
    // dozen are kept; a collection of another sequence then keeps its own).
    class Layouts {
    public:
        struct Layout {
            std::vector<QString> keys;
            // The keys with empty values: an unpacked collection starts as its copy (one block of
            // items, no key looked up), then takes the values.
            Collection prototype;
        };
        std::shared_ptr<const Layout> find(const Collection& collection);

    private:
        std::vector<std::shared_ptr<const Layout>> m_layouts;
    };

    // The collection packed; null when one of its values is a date or an object other than a
    // plain collection that nobody else holds (such a collection is packed with it, and so on).
    static std::shared_ptr<PackedCollection> pack(const Collection& collection, Layouts& layouts);
    // A new collection with the keys and values packed.
    CollectionPtr unpack() const;
    int count() const { return m_layout->prototype.count(); }
    // The room the values take (the shared keys apart), in bytes.
    std::size_t packedBytes() const { return m_size; }

private:
    // pack, writing the values in out (empty) before they are copied into the block.
    static std::shared_ptr<PackedCollection> pack(
        const Collection& collection, Layouts& layouts, std::vector<unsigned char>& out);
    std::shared_ptr<const Layouts::Layout> m_layout;
    std::unique_ptr<unsigned char[]> m_bytes;
    std::uint32_t m_size = 0;
    std::unique_ptr<std::vector<std::shared_ptr<const PackedCollection>>> m_children;
};

} // namespace kv
