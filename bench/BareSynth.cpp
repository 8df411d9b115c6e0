// The baseline for the program's idle cost: FluidSynth alone, set up as the program sets it up
// (the same back end and buffers, the same two SoundFonts beside the executable, the same
// channels and gain), linked the ordinary way. It prints "ready" once it sounds and then idles
// until it is terminated.
#include "BareFluidSynth.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <signal.h>

int main()
{
    // Blocked before the synthesiser starts its threads, which inherit the mask: the signal
    // that ends the program is taken by sigwait below, nowhere else.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    const BareFluidSynth bare;
    if (!bare.Sounds()) {
        std::fputs("bare-synth: no audio output\n", stderr);
        return 1;
    }

    std::puts("ready");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);

    return 0;
}
