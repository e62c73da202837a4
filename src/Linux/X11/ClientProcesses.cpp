/*
 * Asks the server through XRes for the process of each client, and later finds a window's process
 * by the part of its id that names the client.
 */
#include "Linux/X11/ClientProcesses.h"

#include <xcb/res.h>

namespace quillory {

void ClientProcesses::remember()
{
    if (!m_x.extension(xcb_res_id))
        return;
    // No client names every client.
    const xcb_res_client_id_spec_t everyClient{XCB_NONE, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto ids =
        m_x.reply(xcb_res_query_client_ids_reply, xcb_res_query_client_ids(m_x.get(), 1, &everyClient));
    // A failed query leaves the earlier table as it was; only a reply replaces it.
    if (!ids)
        return;
    m_processOfClient.clear();
    for (auto id = xcb_res_query_client_ids_ids_iterator(ids.get()); id.rem > 0;
         xcb_res_client_id_value_next(&id)) {
        if (id.data->length >= sizeof(quint32))
            m_processOfClient[id.data->spec.client] = *xcb_res_client_id_value_value(id.data);
    }
}

std::optional<qint64> ClientProcesses::processOf(xcb_window_t window) const
{
    if (const auto live = m_x.processOf(window))
        return live;
    // With a mask of 0x1fffff, window 0x2400007 belongs to client 0x2400000.
    const quint32 client = window & ~xcb_get_setup(m_x.get())->resource_id_mask;
    const auto known = m_processOfClient.constFind(client);
    return known != m_processOfClient.cend() ? std::optional(*known) : std::nullopt;
}

} // namespace quillory
