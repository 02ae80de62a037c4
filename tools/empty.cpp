/* empty.cpp - stands in for a subsystem folder that has no source file yet. */
