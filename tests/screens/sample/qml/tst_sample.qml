import QtQuick
import QtTest
import Tolvi.Shell
import Tolvi.Testing

// The sample module's page, made by the slot harness with the context.
TestCase {
    id: testCase
    name: "SampleScreen"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }

    function test_pageFillsItsSlotAndStarts() {
        verify(ScreenSlots.filled("sample.page"));
        const context = Fixtures.demoContext(0);
        const window = createTemporaryObject(harness, testCase, { slot: "sample.page", context: context });
        const page = window.view;
        compare(page.objectName, "samplePage");
        compare(page.context, context);
        compare(page.model.subjects, 3, "the model started with the page's context");
    }
}
