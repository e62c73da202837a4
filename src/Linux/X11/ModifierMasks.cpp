/*
 * Works out which state bits the current keymap gives to Alt, Super and the locks, and expands a
 * shortcut's modifiers into the event states that can accompany it. Reading joins two server
 * tables: one lists the keycodes behind each modifier bit, the other the symbols on each keycode.
 * The expansion then needs only the masks, not the server.
 */
#include "Linux/X11/ModifierMasks.h"

#include "Linux/X11/XcbConnection.h"

#include <algorithm>
#include <span>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace quillory {

ModifierMasks ModifierMasks::read(const XcbConnection& x)
{
    // These stand if the connection or either reply fails; Num Lock and Scroll Lock are then not
    // among the locks.
    ModifierMasks masks{.alt = XCB_MOD_MASK_1, .super = XCB_MOD_MASK_4, .locks = XCB_MOD_MASK_LOCK};
    if (!x.isValid())
        return masks;
    const xcb_setup_t& setup = *xcb_get_setup(x.get());
    const auto modifiers = x.reply(xcb_get_modifier_mapping_reply, xcb_get_modifier_mapping(x.get()));
    const auto keymap = x.reply(
        xcb_get_keyboard_mapping_reply,
        xcb_get_keyboard_mapping(x.get(), setup.min_keycode, setup.max_keycode - setup.min_keycode + 1));
    if (!modifiers || !keymap)
        return masks;

    const auto produces = [&](xcb_keycode_t key, xcb_keysym_t symbol) {
        // The server fills unused modifier slots with keycode 0, which would index before the
        // table.
        if (key < setup.min_keycode)
            return false;
        const std::ptrdiff_t count = keymap->keysyms_per_keycode;
        // Rows begin at the lowest keycode: with 8 as the lowest and 7 symbols per key, key 64
        // starts at 56 * 7 = 392.
        const xcb_keysym_t* symbols =
            xcb_get_keyboard_mapping_keysyms(keymap.get()) + (key - setup.min_keycode) * count;
        return std::count(symbols, symbols + count, symbol) > 0;
    };
    // Shift, Lock and Control are fixed; the five after them are the keymap's to give out.
    const auto maskOf = [&](xcb_keysym_t symbol, quint16 otherwise) -> quint16 {
        const std::size_t count = modifiers->keycodes_per_modifier;
        for (int index = XCB_MAP_INDEX_1; index <= XCB_MAP_INDEX_5; ++index) {
            const std::span keys(xcb_get_modifier_mapping_keycodes(modifiers.get()) + index * count, count);
            // The map index is also the bit number: Mod1 has index 3, and 1 << 3 is 8, its mask.
            if (std::ranges::any_of(keys, [&](xcb_keycode_t key) { return produces(key, symbol); }))
                return 1 << index;
        }
        return otherwise;
    };

    masks.alt = maskOf(XKB_KEY_Alt_L, masks.alt);
    masks.super = maskOf(XKB_KEY_Super_L, masks.super);
    // A lock that no modifier carries adds no bit. One that shares a bit with Alt or Super is left
    // out, or statesFor would take that modifier for a lock and vary it.
    masks.locks |=
        (maskOf(XKB_KEY_Num_Lock, 0) | maskOf(XKB_KEY_Scroll_Lock, 0)) & ~(masks.alt | masks.super);
    return masks;
}

QList<quint16> ModifierMasks::statesFor(KeyModifiers modifiers) const
{
    // The names cross over: command is Ctrl here, and control is Super.
    const quint16 held = (modifiers.contains(KeyModifiers::command) ? XCB_MOD_MASK_CONTROL : 0) |
                         (modifiers.contains(KeyModifiers::option) ? alt : 0) |
                         (modifiers.contains(KeyModifiers::control) ? super : 0) |
                         (modifiers.contains(KeyModifiers::shift) ? XCB_MOD_MASK_SHIFT : 0);
    QList<quint16> states{held};
    // Subtracting one and masking steps down through the subsets of the lock bits: 18 gives 18,
    // 16, 2, then 0 ends it. The empty subset is already in the list as the bare modifiers.
    for (quint16 subset = locks; subset != 0; subset = (subset - 1) & locks)
        states.append(held | subset);
    return states;
}

} // namespace quillory
