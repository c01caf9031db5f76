//! The README's advice for what the derive doesn't do.

use vornquil::VornQuil;
use vornquil_derive::VornQuil;

type Label = &'static str;
type Callback = for<'b> fn(&'b u8) -> u8;

macro_rules! owned_text {
    () => {
        String
    };
}

#[derive(VornQuil)]
struct Advised<'a, T: Iterator<Item: Clone>> {
    source: &'a T,
    label: &'a Label,
    callback: Callback,
    #[vornquil(clone)]
    item: T::Item,
    #[vornquil(clone)]
    text: owned_text!(),
}

#[derive(VornQuil, Clone, Copy)]
#[repr(C, packed)]
struct Packed(u8, u32);

fn main() {
    let source = Advised {
        source: &(0..1),
        label: &"label",
        callback: |n| *n,
        item: 1,
        text: "text".to_owned(),
    };
    let result = Advised::vorn_quil(&source);
    assert!(std::ptr::eq(result.source, source.source));
    assert_eq!((*result.label, (result.callback)(&2), result.item), ("label", 2, 1));
    assert_eq!(result.text, "text");

    let Packed(a, b) = Packed::vorn_quil(&Packed(1, 2));
    assert_eq!((a, b), (1, 2));
}
