#include "host/mapped_window_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace vrd::mapped_window {

namespace {

std::atomic<uintptr_t> gStart{0};
std::atomic<size_t> gLength{0};
std::atomic<int> gDamaged{0};
uintptr_t gPageMask = 0;

extern "C" void OnBusError(int, siginfo_t* info, void*) {
  const uintptr_t at = uintptr_t(info->si_addr);
  const uintptr_t start = gStart.load();
  const size_t length = gLength.load();
  if (length != 0 && at >= start && at < start + length) {
    // Zero pages over the rest of the window: the access is made again and reads 0.
    const uintptr_t page = at & gPageMask;
    void* m = mmap(reinterpret_cast<void*>(page), start + length - page, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (m != MAP_FAILED) {
      gDamaged.store(1);
      return;
    }
  }
  // Any other bus error is a fault of the program: it ends as it would have.
  signal(SIGBUS, SIG_DFL);
  raise(SIGBUS);
}

void InstallOnce() {
  static const bool installed = [] {
    gPageMask = ~uintptr_t(sysconf(_SC_PAGESIZE) - 1);
    struct sigaction sa {};
    sa.sa_sigaction = OnBusError;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGBUS, &sa, nullptr);
    return true;
  }();
  (void)installed;
}

}  // namespace

void Watch(const void* start, size_t length) {
  InstallOnce();
  gDamaged.store(0);
  gStart.store(uintptr_t(start));
  gLength.store(length);
}

void Unwatch() { gLength.store(0); }

bool Damaged() { return gDamaged.load() != 0; }

}  // namespace vrd::mapped_window
