#pragma once

namespace voidlark::playtest {

class Arguments;
class Device;

/// `expect [no] SUBJECT … [within SECONDS]`. Throws if it does not come to hold.
void Expect(Device& device, Arguments& arguments);

}  // namespace voidlark::playtest
