#include "PulseServer.h"

#include <chrono>

namespace {

// How long no server is asked again after one that did not answer in time.
constexpr auto kQuietAfterTimeout = std::chrono::seconds(30);

// Streams are made on the GUI thread only, so these need no guard.
std::weak_ptr<PulseServer> g_shared;
std::chrono::steady_clock::time_point g_lastTimeout;
bool g_timedOut = false;

} // namespace

std::shared_ptr<PulseServer> PulseServer::connect()
{
    if (std::shared_ptr<PulseServer> server = g_shared.lock(); server && server->isReady())
        return server;
    if (g_timedOut && std::chrono::steady_clock::now() - g_lastTimeout < kQuietAfterTimeout)
        return nullptr;
    std::shared_ptr<PulseServer> server(new PulseServer);
    const Outcome outcome = server->open();
    g_timedOut = outcome == Outcome::TimedOut;
    if (g_timedOut)
        g_lastTimeout = std::chrono::steady_clock::now();
    if (outcome != Outcome::Ready)
        return nullptr;
    // A server that went away is left to the streams that still hold it; new streams
    // get this one.
    g_shared = server;
    return server;
}

PulseServer::Outcome PulseServer::open()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return Outcome::Refused;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "t6config");
    // No autospawn: a desktop without a running server stays silent rather than have a
    // server started behind its back.
    if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return Outcome::Refused;
    pa_context_set_state_callback(m_context, &PulseServer::onChange, this);
    if (pa_threaded_mainloop_start(m_loop) < 0)
        return Outcome::Refused;
    const Lock lock(*this);
    pa_time_event* deadline =
        pa_context_rttime_new(m_context, pa_rtclock_now() + pa_usec_t(kConnectMs) * PA_USEC_PER_MSEC,
                              &PulseServer::onDeadline, this);
    pa_context_state_t state = pa_context_get_state(m_context);
    while (PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY && !m_timedOut) {
        pa_threaded_mainloop_wait(m_loop);
        state = pa_context_get_state(m_context);
    }
    if (deadline)
        pa_threaded_mainloop_get_api(m_loop)->time_free(deadline);
    if (state == PA_CONTEXT_READY)
        return Outcome::Ready;
    return m_timedOut ? Outcome::TimedOut : Outcome::Refused;
}

PulseServer::~PulseServer()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_stop(m_loop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
}

bool PulseServer::isReady() const
{
    const Lock lock(*this);
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void PulseServer::onChange(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseServer*>(self)->m_loop, 0);
}

void PulseServer::onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* server = static_cast<PulseServer*>(self);
    server->m_timedOut = true;
    pa_threaded_mainloop_signal(server->m_loop, 0);
}
