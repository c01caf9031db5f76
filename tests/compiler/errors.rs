//! What the user reads when a derive does not work, and where it points.

use crate::user_crate::UserCrate;

/// Each case is a definition and the words of an error that it must give. `^` stands before the
/// token that the error points at; without one, it points at the derive.
fn expect_errors(name: &str, cases: &[(&str, &str)]) -> Vec<usize> {
    let user = UserCrate::new(name, "2021");
    let check = |&(marked, words): &(&str, &str)| {
        let place = marked.find('^').map_or((1, 10), |offset| (2, offset + 1));
        let errors = user.errors(&format!("#[derive(VornQuil)]\n{}", marked.replace('^', "")));
        assert!(
            errors.iter().any(|e| e.text.contains(words) && (e.line, e.column) == place),
            "for {marked}\nexpected `{words}` at {place:?} among {errors:#?}"
        );
        errors.len()
    };
    cases.iter().map(check).collect()
}

#[test]
fn misuse_gets_one_error_of_the_derives_own() {
    let may_borrow =
        "error: #[vornquil(may_borrow)] on the struct takes in a comma separated list \
                      of type parameters, like so: `#[vornquil(may_borrow(A, B, C, D)]`\n";
    let counts = expect_errors(
        "misuse",
        &[
            (
                "struct S^<'a, 'b>(&'a u8, &'b u8);",
                "error: derive(VornQuil) cannot have multiple lifetime parameters\n",
            ),
            (
                "#[doc = \"\"] ^#[vornquil(may_borrow(A::B))] struct S<'a, 'b>(&'a &'b u8);",
                may_borrow,
            ),
            (
                "#[vornquil(may_borrow(A::B))] union U<'a, 'b> { a: &'a &'b u8 }",
                "unexpected unsupported untagged union",
            ),
        ],
    );
    assert_eq!(counts, [1, 1, 1]);
}

#[test]
fn a_field_that_cannot_be_converted_is_pointed_at() {
    expect_errors(
        "unconvertible",
        &[
            (
                "struct S<'a> { a: &'a u8, b: ^Vec<&'a u8> }",
                "the trait bound `Vec<&'vq u8>: VornQuil",
            ),
            ("enum E<'a> { A, B(u8, ^&'a mut u8) }", "the trait bound `&'vq mut u8: VornQuil"),
        ],
    );
}

/// The README lists these. None may compile to something wrong.
#[test]
fn what_the_derive_does_not_do_fails_in_the_compiler() {
    expect_errors(
        "limits",
        &[
            ("struct ^S<'a, const N: usize>(&'a [u8; N]);", "struct takes 1 generic argument"),
            ("struct S<'a, T>(&'a T) where T: Copy;", "`T: Copy` is not satisfied"),
            ("struct S<'a, T: ^'a>(&'a T);", "undeclared lifetime name `'a`"),
            ("struct S<#[vornquil(may_borrow)] T: Copy>(T);", "`TVQParamC: Copy` is not satisfied"),
            ("struct S<'a>(&'a &'static u8);", "lifetime may not live long enough"),
            ("struct S<'a>(&'a for<'b> fn(&'b u8));", "`'vq` shadows a lifetime name"),
            ("struct S<'a, T: Iterator>(&'a u8, T::Item);", "cannot move out of"),
            (
                "struct S<'a>(m!(&'a u8)); #[macro_export] macro_rules! m { ($t:ty) => { Box<$t> } }",
                "cannot move out of",
            ),
            ("#[repr(packed)] struct S<'a>(u8, &'a u8);", "is unaligned"),
        ],
    );
}
