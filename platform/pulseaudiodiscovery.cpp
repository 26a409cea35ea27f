/*
 * Asks the PulseAudio server for its outputs and inputs and returns them in one blocking call. It
 * runs a main loop of its own on the calling thread, and the callbacks fire inside that loop's
 * iterations. They record what they learn in a DiscoveryState on the stack, which therefore needs
 * no lock but has to outlive the callbacks. The loop ends when both lists are complete, or on an
 * error or the deadline; then the result carries an error text and no devices.
 */
#include "pulseaudiodiscovery.h"

#include <QLoggingCategory>

#include <pulse/pulseaudio.h>

Q_LOGGING_CATEGORY(lcPulseDiscovery, "controller.LinuxAudioController")

namespace platform {

namespace {

// Written by the callbacks and polled by the loop in discoverPulseaudioDevices() between
// iterations.
struct DiscoveryState
{
    int contextState = PA_CONTEXT_UNCONNECTED;
    bool sinksDone = false;
    bool sourcesDone = false;
    bool timedOut = false;
    PulseaudioDeviceMap devices;
};

QString cardNameOf(pa_proplist *properties)
{
    // The returned text belongs to the property list, so it is copied into a QString. A device
    // without this property gets an empty card name.
    const char *card = properties ? pa_proplist_gets(properties, "alsa.card_name") : nullptr;
    return card ? QString::fromUtf8(card) : QString();
}

void insert(DiscoveryState *state, const char *name, const char *description, pa_proplist *properties, bool isSink)
{
    PulseaudioDevice device;
    device.name = QString::fromUtf8(name);
    // The description also forms the map key, so the name stands in when the server gives none.
    device.description = QString::fromUtf8(description ? description : name);
    device.alsaCardName = cardNameOf(properties);
    device.isSink = isSink;
    state->devices.insert(pulseaudioDeviceKey(isSink, device.description), device);
}

void onSink(pa_context *, const pa_sink_info *info, int eol, void *userdata)
{
    auto *state = static_cast<DiscoveryState *>(userdata);
    // The end of the list arrives as a call of its own that carries no device, so info must not be
    // read here.
    if (eol) {
        state->sinksDone = true;
        return;
    }
    if (!info)
        return;
    // The format count decides only about the log line; a sink without formats is still added.
    if (info->n_formats > 0) {
        qCDebug(lcPulseDiscovery).noquote()
                << "PASINK: "
                << "name=" << info->name << "monitor_source:" << info->monitor_source
                << "monitor_source_name:" << info->monitor_source_name << "n_ports:" << info->n_ports
                << "n_formats:" << info->n_formats << "card:" << info->card
                << "is_hw:" << ((info->flags & PA_SINK_HARDWARE) ? "true" : "false");
    }
    insert(state, info->name, info->description, info->proplist, true);
}

void onSource(pa_context *, const pa_source_info *info, int eol, void *userdata)
{
    auto *state = static_cast<DiscoveryState *>(userdata);
    if (eol) {
        state->sourcesDone = true;
        return;
    }
    // A source with a valid monitor_of_sink plays back what that sink outputs and is no real
    // input, so it is left out, as are sources without formats.
    if (!info || info->n_formats == 0 || info->monitor_of_sink != PA_INVALID_INDEX)
        return;
    qCDebug(lcPulseDiscovery).noquote() << "PASOURCE: "
                                        << "name=" << info->name << "monitor_source:" << info->monitor_of_sink
                                        << "monitor_source_name:" << info->monitor_of_sink_name
                                        << "n_ports:" << info->n_ports << "n_formats:" << info->n_formats
                                        << "card:" << info->card
                                        << "is_hw:" << ((info->flags & PA_SOURCE_HARDWARE) ? "true" : "false");
    insert(state, info->name, info->description, info->proplist, false);
}

void onContextState(pa_context *context, void *userdata)
{
    static_cast<DiscoveryState *>(userdata)->contextState = pa_context_get_state(context);
}

void onTimeout(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata)
{
    // Just sets a flag. The timer event itself wakes the waiting iteration, and the loop looks at
    // the flag right afterwards.
    static_cast<DiscoveryState *>(userdata)->timedOut = true;
}

} // namespace

// The prefix keeps the two directions apart: a headset described as "Headset" gives "O:Headset"
// for output and "I:Headset" for input.
QString pulseaudioDeviceKey(bool isSink, const QString &description)
{
    return (isSink ? QStringLiteral("O:") : QStringLiteral("I:")) + description;
}

// Blocks the caller for up to about timeoutMs, which covers connecting and both lists together.
PulseaudioDiscovery discoverPulseaudioDevices(int timeoutMs)
{
    PulseaudioDiscovery result;
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop) {
        result.error = QStringLiteral("Failed to initialized Pulseaudio mainloop");
        return result;
    }
    pa_mainloop_api *api = pa_mainloop_get_api(loop);
    pa_context *context = pa_context_new(api, "vesmor-pulseaudio-device-discovery");
    if (!context) {
        pa_mainloop_free(loop);
        result.error = QStringLiteral("Failed to initialize Pulseaudio context");
        return result;
    }

    DiscoveryState state;
    // Registered before connecting, so that a connection that fails at once
    // is seen as failed.
    pa_context_set_state_callback(context, onContextState, &state);
    struct timeval deadline;
    pa_gettimeofday(&deadline);
    // The cast comes before the multiplication so that it is done in 64 bits: 3000 ms become
    // 3000000 microseconds.
    pa_timeval_add(&deadline, pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC);
    pa_time_event *timer = api->time_new(api, &deadline, onTimeout, &state);

    pa_operation *sinks = nullptr;
    pa_operation *sources = nullptr;
    // The flag keeps the library from starting a server when none is running. A connection refused
    // here skips the loop and goes straight to the cleanup.
    bool failed = pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0;
    // Once the context is ready both lists are asked for at once, the sinks
    // first: the server answers in order, and the round trips overlap.
    while (!failed && !(state.sinksDone && state.sourcesDone)) {
        if (state.contextState == PA_CONTEXT_FAILED || state.contextState == PA_CONTEXT_TERMINATED) {
            failed = true;
            break;
        }
        // The context stays ready over many iterations; testing sinks makes sure the lists are
        // requested once.
        if (state.contextState == PA_CONTEXT_READY && !sinks) {
            sinks = pa_context_get_sink_info_list(context, onSink, &state);
            sources = sinks ? pa_context_get_source_info_list(context, onSource, &state) : nullptr;
            if (!sinks || !sources) {
                failed = true;
                break;
            }
        }
        // Waits until something happens, and the timer guarantees that something does even if the
        // server stays silent. A deadline that passes in the same iteration as the last list entry
        // still counts as a failure.
        if (pa_mainloop_iterate(loop, 1, nullptr) < 0 || state.timedOut)
            failed = true;
    }

    if (failed) {
        // Devices collected before the failure are dropped, so a caller does not mistake a partial
        // list for a full one.
        result.error = QStringLiteral("PulseAudio context error");
    } else {
        result.devices = state.devices;
        qCDebug(lcPulseDiscovery) << "Discovered all Pulseaudio devices"
                                  << "ndevs=" << result.devices.size();
    }
    for (pa_operation *operation : {sinks, sources}) {
        if (!operation)
            continue;
        // After a failure a request may still be open. Cancelling it keeps its callback from
        // writing to the state once this function has returned.
        if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    api->time_free(timer);
    // Without this the disconnect reports a terminated context.
    pa_context_set_state_callback(context, nullptr, nullptr);
    // The context works on the loop's API, so it is disconnected and released before the loop is
    // freed.
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return result;
}

} // namespace platform
