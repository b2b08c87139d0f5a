// Placeholder until the harness lands.
namespace kit_harness_placeholder {}
