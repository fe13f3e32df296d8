#pragma once

/// Whether the current test has this process to itself, as under CTest. A test that must, as one that opens a real
/// window (which the process's off-screen drawing cannot share), asks first; when other tests share the process, the
/// test runs again alone in a fresh run of this binary, fails if that run fails, and is told to do nothing here.
bool HasProcessToItself();
