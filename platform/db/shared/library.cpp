// The shared database library: the engine's static core linked whole, so that the host and
// every module it loads use one engine, one routine registry and the same sessions.
