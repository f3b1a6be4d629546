#pragma once

// Registers the images compiled into the program (":/..."). Resources in a
// static library are not registered by themselves; call this once before
// the first image is used. Further calls do nothing.
void velkorInitResources();
