#pragma once

#include <memory>
#include <pulse/pulseaudio.h>

// One connection to the desktop's sound server through the server's own client library,
// shared by the streams of the music and of the effects: one library thread and one
// connection for both. Streams are filled on that thread; everything that touches a
// stream from another thread holds the lock.
class PulseServer
{
public:
    // A server that does not answer within this long is taken as none.
    static constexpr int kConnectMs = 2000;

    // The connection every stream shares, made on first use; null when there is no
    // server. After a server that did not answer in time, none is asked again for a
    // while, so that a hanging server does not hold up every sound.
    static std::shared_ptr<PulseServer> connect();

    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool isReady() const;
    pa_context* context() const { return m_context; }

    class Lock
    {
    public:
        explicit Lock(const PulseServer& server) : m_loop(server.m_loop)
        {
            pa_threaded_mainloop_lock(m_loop);
        }
        ~Lock() { pa_threaded_mainloop_unlock(m_loop); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* m_loop;
    };

private:
    PulseServer() = default;
    enum class Outcome
    {
        Ready,
        Refused,
        TimedOut
    };
    Outcome open();

    static void onChange(pa_context* context, void* self);
    static void onDeadline(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when,
                           void* self);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_timedOut = false;
};
