// Whether this system executes i386 programs at all. A kernel may be built or booted without
// IA-32 support, and no binfmt_misc emulator may stand in for it; every 32-bit runtime then
// fails with "Exec format error", which alone tells a user nothing.
#pragma once

// Executes a tiny i386 program (it only exits) from an in-memory file: true when the system
// refuses it with "Exec format error". False when it runs, and when the question cannot be
// asked (the runtime is then not blamed on the system). Costs one short child process: asked
// only after a 32-bit runtime failed to execute.
bool system_refuses_i386_programs();
