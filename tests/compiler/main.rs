//! The derive as its users meet it: through cargo, in the real compiler.

mod build_script;
mod errors;
mod user_crate;

use user_crate::UserCrate;

fn runs_without_a_warning(name: &str, program: &str) {
    for edition in ["2018", "2021", "2024"] {
        let user = UserCrate::new(&format!("{name}-{edition}"), edition);
        assert_eq!(user.cargo("run", program), (true, String::new()), "in edition {edition}");
    }
}

#[test]
fn types_without_a_lifetime_are_copied_or_cloned() {
    runs_without_a_warning("copying", include_str!("programs/copying.rs"));
}

#[test]
fn results_borrow_from_their_source() {
    runs_without_a_warning("borrowing", include_str!("programs/borrowing.rs"));
}

#[test]
fn types_can_be_declared_by_macros() {
    runs_without_a_warning("macros", include_str!("programs/macros.rs"));
}

#[test]
fn each_limit_has_a_way_around() {
    runs_without_a_warning("ways-around", include_str!("programs/ways_around.rs"));
}
