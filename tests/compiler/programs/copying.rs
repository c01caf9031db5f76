use std::fmt::Debug;
use vornquil::VornQuil;
use vornquil_derive::VornQuil;

#[derive(VornQuil, Clone, Copy, Debug, PartialEq)]
pub struct Unit;

/// Documented, and with every form of visibility.
#[derive(VornQuil, Clone, Copy, Debug, PartialEq)]
pub(crate) struct Größe(pub (u8, u8), pub(crate) u8, pub(self) u8, #[doc = "d"] pub(crate) u8);

#[derive(VornQuil, Clone, Copy, Debug, PartialEq)]
enum Flag {
    Low = 1 << 2,
    High = size_of::<Result<u8, u8>>() as isize,
}

#[derive(VornQuil, Clone, Copy)]
pub enum Never {}

#[rustfmt::skip]
#[derive(VornQuil, Clone, Copy, Debug, PartialEq)]
struct Generic<#[vornquil(unknown)] #[allow(unused)] T: Into<u8>= u8> { r#type: Option<Option<T>>, }

#[derive(VornQuil, Clone, Debug, PartialEq)]
enum Cloned<T> {
    Plain(T),
    Marked(#[vornquil(clone)] String),
}

fn comes_out_equal<T: for<'a> VornQuil<'a, T> + Debug + PartialEq>(value: T) {
    assert_eq!(T::vorn_quil(&value), value);
}

fn main() {
    comes_out_equal(Unit);
    comes_out_equal(Größe((1, 2), 3, 4, 5));
    comes_out_equal(Flag::Low);
    comes_out_equal(Flag::High);
    comes_out_equal(Generic { r#type: Some(Some(1u8)) });
    comes_out_equal(Cloned::Plain(vec![1]));
    comes_out_equal(Cloned::<u8>::Marked("text".to_owned()));
}
