# Builds for 64-bit Arm with the host's clang and Debian's arm64 libraries, and runs what it built under qemu-user.
# Its test preset leaves out the tests labelled `drawing`: the JIT of Mesa's software rasteriser for arm64 faults under
# qemu-user on the shaders of the world.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# The host's own linker knows no other processor.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)
# The arm64 libraries keep their dynamic loader and their folders under /, beside the host's.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# pkg-config sees only the arm64 libraries, and the headers that every architecture shares.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
