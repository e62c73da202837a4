#include "Linux/X11/CopyKeystroke.h"

#include <algorithm>
#include <xcb/xtest.h>

namespace quillory {

namespace {

using Keys = QList<xcb_keycode_t>;

constexpr xcb_keysym_t insertSymbol = 0xff63;

Keys keysDown(const XcbConnection& x)
{
    Keys keys;
    const auto keymap = x.reply(xcb_query_keymap_reply, xcb_query_keymap(x.get()));
    for (int key = 0; keymap && key < 256; ++key) {
        if (keymap->keys[key / 8] & (1 << (key % 8)))
            keys << xcb_keycode_t(key);
    }
    return keys;
}

/// The keys that make any of these modifiers.
Keys modifierKeys(const XcbConnection& x, unsigned mask = 0xff)
{
    Keys keys;
    const auto mapping = x.reply(xcb_get_modifier_mapping_reply, xcb_get_modifier_mapping(x.get()));
    for (int index = 0; mapping && index < 8 * mapping->keycodes_per_modifier; ++index) {
        const xcb_keycode_t key = xcb_get_modifier_mapping_keycodes(mapping.get())[index];
        if (key != 0 && (mask & (1U << (index / mapping->keycodes_per_modifier))))
            keys << key;
    }
    return keys;
}

std::optional<xcb_keycode_t> insertKey(const XcbConnection& x)
{
    const xcb_setup_t* setup = xcb_get_setup(x.get());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping =
        x.reply(xcb_get_keyboard_mapping_reply, xcb_get_keyboard_mapping(x.get(), setup->min_keycode, count));
    for (qsizetype index = 0; mapping && index < count; ++index) {
        if (xcb_get_keyboard_mapping_keysyms(mapping.get())[index * mapping->keysyms_per_keycode] ==
            insertSymbol)
            return setup->min_keycode + index;
    }
    return std::nullopt;
}

} // namespace

bool isOrdinaryKeyDown(const XcbConnection& x)
{
    const Keys modifiers = modifierKeys(x);
    return std::ranges::any_of(keysDown(x), [&](xcb_keycode_t key) { return !modifiers.contains(key); });
}

bool typeCopyKeystroke(const XcbConnection& x)
{
    if (!x.extension(xcb_test_id))
        return false;
    const Keys controls = modifierKeys(x, XCB_MOD_MASK_CONTROL);
    const auto insert = insertKey(x);
    if (controls.isEmpty() || !insert)
        return false;

    const auto fake = [&x](int type, xcb_keycode_t key) {
        xcb_test_fake_input(x.get(), type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    };
    const Keys held = keysDown(x);
    const auto release = [&](const Keys& keys) {
        for (const xcb_keycode_t key : keys) {
            if (held.contains(key))
                fake(XCB_KEY_RELEASE, key);
        }
    };
    // The shortcut's modifiers may still be held. Shift goes first, as Ctrl+Shift often switches the layout;
    // Alt goes once Ctrl is down, as Alt pressed and released alone opens a menu bar. None is pressed again:
    // had the user let go meanwhile, it would stay down for good.
    release(modifierKeys(x, XCB_MOD_MASK_SHIFT));
    fake(XCB_KEY_PRESS, controls.first());
    release(modifierKeys(x, ~unsigned{XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL}));
    fake(XCB_KEY_PRESS, *insert);
    fake(XCB_KEY_RELEASE, *insert);
    fake(XCB_KEY_RELEASE, controls.first());
    x.sync();
    return true;
}

} // namespace quillory
