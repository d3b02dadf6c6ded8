// A tiny shared module for the module-loading tests: one exported function and one exported counter.

extern "C" {

int vk_test_module_counter = 0;

__attribute__((visibility("default"))) int VkTestModuleAnswer(int x) {
  ++vk_test_module_counter;
  return x * 2 + 1;
}
}
