# What each program's manual page says of it (packaging/program.1.in):
#   tarvolen_program(<program> <window number> <log prefix>
#                    <NAME line> <what it solves> <what its log holds>)
# Roff text: no line may begin with a dot or an apostrophe.
tarvolen_program(approxbench 3 log
  "interpolation, approximation, differentiation and integration of a function"
  "works on a function given by a table of nodes, by a formula, or by both. It
interpolates it by the Lagrange and Newton polynomials, with the error at a
point X*, approximates it by the natural cubic spline and by least-squares
polynomials of degree 1 and 2, differentiates it twice through the Newton
polynomial, and integrates a formula by the midpoint, trapezoid or Simpson
rule with two steps and a Runge-Romberg error estimate."
  "the standard error stream of the whole run: an English trace of every
algorithm it runs and a line for each failure.")

tarvolen_program(odebench 4 result
  "Cauchy and boundary-value problems of second-order ODEs"
  "solves y'' + p(x)y' + q(x)y + f(x) = 0 as a Cauchy problem by the Euler,
fourth-order Runge-Kutta and fourth-order Adams methods, and a
boundary-value problem with mixed boundary conditions by shooting and by
finite differences, each with the steps h and 2h, against the analytic
solution and with a Runge-Romberg error estimate."
  "one line, the y values of the step-h solution; each calculation
overwrites it.")

tarvolen_program(heatbench 5 result
  "the one-dimensional parabolic equation"
  "solves u_t = a u_xx + b u_x + c u + f(x, t) on [0, l] with mixed boundary
conditions and an initial condition by the explicit, the implicit and the
Crank-Nicolson schemes, with three approximations of the boundary
conditions, and draws chosen time layers and the error against the analytic
solution."
  "one line per time layer; each calculation overwrites it.")

tarvolen_program(wavebench 6 result
  "the one-dimensional hyperbolic equation"
  "solves u_tt + e u_t = a^2 u_xx + b u_x + c u + f(x, t) with mixed boundary
conditions and two initial conditions by the explicit cross scheme, the
implicit scheme and a deliberately unstable scheme, with a first- or
second-order first time layer, and draws chosen time layers and the error
against the analytic solution."
  "one line per time layer; each calculation overwrites it.")

tarvolen_program(laplacebench 7 result
  "the two-dimensional elliptic equation"
  "solves u_xx + u_yy + bx u_x + by u_y + c u + f(x, y) = 0 on a rectangle
with four mixed boundary conditions by the Liebmann and the Seidel
iterations with a relaxation parameter, and draws sections of the solution
and the error against the analytic solution."
  "the converged grid function, one line per x node; each calculation
overwrites it.")

tarvolen_program(heat2dbench 8 result
  "the two-dimensional parabolic equation"
  "solves u_t = a u_xx + b u_yy + f(x, y, t) on a rectangle with four mixed
boundary conditions and an initial condition by alternating directions and
by fractional steps, and draws sections of the solution and the error
against the analytic solution."
  "every time layer as a block of lines, one line per x node, each block
followed by an empty line; each calculation overwrites it.")
