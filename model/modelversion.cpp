// Anchors the model library until its first classes land.
namespace model { int version() { return 1; } }
