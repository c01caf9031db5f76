//! The [`VornQuil`] derive.
//!
//! The derive itself is written in C++. This crate registers it with the compiler and carries
//! tokens there and back.

mod ffi;
mod input;
mod output;

use proc_macro::TokenStream;
use std::ffi::CStr;

#[doc = include_str!("derive.md")]
#[proc_macro_derive(VornQuil, attributes(vornquil))]
pub fn vq_derive(input: TokenStream) -> TokenStream {
    // A panic is how a macro hands the compiler a failure report. By now all is released.
    expand(input).unwrap_or_else(|report| panic!("{}", report.to_string_lossy()))
}

fn expand(input: TokenStream) -> Result<TokenStream, &'static CStr> {
    let input = input::Input::flatten(input);
    // SAFETY: `flatten` closes every group, and `input` owns the texts of its records.
    let expansion = unsafe { ffi::Expansion::of(&input.records) }?;
    Ok(output::build(&expansion, &input.originals))
}
